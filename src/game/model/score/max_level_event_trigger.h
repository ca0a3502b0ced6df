#pragma once
// Reports each new highest final merge level to analytics ("max_cube").
#include "game/model/ball/ball_level_presenter.h"
#include "kit/stream/subscription.h"
#include "shared/analytics/i_analytics_manager.h"

namespace zorbel {

class MaxLevelEventTrigger {
 public:
  static constexpr const char* kSentKey = "SendedMaxLevel";

  // Both references must outlive this object.
  MaxLevelEventTrigger(BallLevelPresenter& levelPresenter, IAnalyticsManager& analytics);
  void SendEvent(int level);

 private:
  IAnalyticsManager& _analytics;
  kit::Subscription _subscription;
};

}  // namespace zorbel
