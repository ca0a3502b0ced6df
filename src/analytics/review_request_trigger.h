#pragma once
// Asks for the store review once for the life of the installation: the
// first balance of at least the review point (setting, default 3).
#include <functional>

#include "analytics/event_source.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class ReviewRequestTrigger : public kit::Component {
 public:
  // 1 (the default) while the review has not been requested; 0 after.
  static constexpr const char* kDisplayedKey = "HasReviewPopupBeenDisplayed";

  struct Deps {
    EventSource<int> balance;
    std::function<int()> reviewPoint;     // GetReviewPoint()
    std::function<void()> requestReview;  // ReviewRequester::RequestReview
  };
  explicit ReviewRequestTrigger(Deps deps) : _deps(std::move(deps)) {}

  void Start() override;
  void OnDestroy() override { _subscription.Dispose(); }
  void OnBalance(int balance);

 private:
  Deps _deps;
  kit::Subscription _subscription;
};

}  // namespace zorbel
