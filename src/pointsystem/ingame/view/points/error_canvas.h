#pragma once
// The error canvas of the point system: a canvas over every other one
// holding an ErrorMessageView that opens at once. One canvas per error; each
// ends when its popup is closed.
#include <string>

#include "kit/scene/component.h"
#include "kit/scene/scene.h"
#include "kit/stream/subscription.h"
#include "pointsystem/client/facade/i_qz_point_system_error_trigger.h"

namespace zorbel {

class ErrorMessageView;

inline constexpr int kPointSystemErrorCanvasOrder = 50;

// Makes the canvas as a root object of `scene` with `message` shown.
ErrorMessageView* CreateErrorCanvas(kit::Scene& scene, const std::string& message);

// Opens an error canvas in its own object's scene for every failure the
// point-service client reports while that scene lives: a request error shows
// its message, a point-service error "ポイントシステムエラーコード " and the
// code's name (the texts of PointSystemView).
class ErrorCanvasSpawner : public kit::Component {
 public:
  // `errors` must outlive the spawner.
  explicit ErrorCanvasSpawner(const Qz::PointSystem::IQzPointSystemErrorTrigger& errors) : _errors(errors) {}
  void Start() override;
  void OnDestroy() override { _subscriptions.Clear(); }

 private:
  void Open(const std::string& message);

  const Qz::PointSystem::IQzPointSystemErrorTrigger& _errors;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
