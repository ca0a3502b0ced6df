#pragma once
// The loading popup's objects: a canvas of its own at `sortingOrder` with the
// popup's shell and text, bound to the point system's loading presenter.
// Used by the "Load" and "Main" scenes; it ends with the scene.
#include "app/views/loading_popup.h"
#include "kit/scene/scene.h"

namespace zorbel {

LoadingPopup* BuildLoadingPopup(kit::Scene& scene, const LoadingPresenter& presenter, int sortingOrder);

}  // namespace zorbel
