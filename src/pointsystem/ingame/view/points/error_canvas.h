#pragma once
// The error canvas of the point-system flow: a canvas over every other one
// holding an ErrorMessageView that opens at once. One canvas per error; each
// ends when its popup is closed.
#include <string>

#include "kit/scene/component.h"
#include "kit/scene/scene.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class ErrorMessageView;
class PointSystemView;

inline constexpr int kPointSystemErrorCanvasOrder = 50;

// Makes the canvas as a root object of `scene` with `message` shown.
ErrorMessageView* CreateErrorCanvas(kit::Scene& scene, const std::string& message);

// Put next to PointSystemView (it lives as long): every request error and
// point-service error the view reports opens an error canvas in the scene
// active at that moment.
class ErrorCanvasSpawner : public kit::Component {
 public:
  // `view` must outlive the spawner.
  explicit ErrorCanvasSpawner(const PointSystemView& view) : _view(view) {}
  void Start() override;
  void OnDestroy() override { _subscriptions.Clear(); }

 private:
  const PointSystemView& _view;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
