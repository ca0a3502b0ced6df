#pragma once
// The error canvas of the point system: a canvas over every other one
// holding an ErrorMessageView that opens at once. One canvas per error; each
// ends when its popup is closed.
#include <string>

#include "kit/scene/component.h"
#include "kit/scene/scene.h"
#include "kit/stream/subscription.h"
#include "pointsystem/ingame/core/request_failure_presenter.h"
#include "ui/layers.h"

namespace zorbel {

class ErrorMessageView;

inline constexpr int kPointSystemErrorCanvasOrder = ui::Order(ui::Layer::SystemDialogs);

// Makes the canvas as a root object of `scene` for `failure`: its heading,
// its sentence for the player, the client's words in small type, "閉じる"
// (which calls `failure.close`) and, when offered, "リトライ" (which calls
// `failure.retry`).
ErrorMessageView* CreateErrorCanvas(kit::Scene& scene, const RequestFailure& failure);
// A transport failure with `message` as the client's words.
ErrorMessageView* CreateErrorCanvas(kit::Scene& scene, const std::string& message);

// Opens an error canvas in its own object's scene for every failed request
// the point system publishes while that scene lives.
class ErrorCanvasSpawner : public kit::Component {
 public:
  // `failures` must outlive the spawner.
  explicit ErrorCanvasSpawner(const RequestFailurePresenter& failures) : _failures(failures) {}
  void Start() override;
  void OnDestroy() override { _subscriptions.Clear(); }

 private:
  const RequestFailurePresenter& _failures;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
