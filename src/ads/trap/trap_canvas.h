#pragma once
// The scene's trap canvas: a full-screen layer over the game's popups with
// room for the rectangle in its middle and the close control
// "TrapCloseButton" below it. Made on demand, removed by its close.
#include "ads/trap/trap_ad_view.h"
#include "kit/scene/scene.h"
#include "ui/layers.h"

namespace zorbel {

inline constexpr int kTrapCanvasSortingOrder = ui::Order(ui::Layer::TrapAdvert);

TrapAdView* MakeTrapCanvas(kit::Scene& scene);

}  // namespace zorbel
