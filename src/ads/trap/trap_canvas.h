#pragma once
// The scene's trap canvas: a full-screen layer over the game's popups with
// room for the rectangle in its middle and the close control
// "TrapCloseButton" below it. Made on demand, removed by its close.
#include "ads/trap/trap_ad_view.h"
#include "kit/scene/scene.h"

namespace zorbel {

inline constexpr int kTrapCanvasSortingOrder = 500;

TrapAdView* MakeTrapCanvas(kit::Scene& scene);

}  // namespace zorbel
