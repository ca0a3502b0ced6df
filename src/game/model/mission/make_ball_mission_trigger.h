#pragma once
// Advances "make_ball" when a chain reaches the mission's target level
// (at most once per chain) or a heart lifts a ball to exactly that level.
// The target is the lowest spawn level plus the mission's option value.
#include <optional>

#include "game/model/ball/ball_level.h"
#include "game/model/chain/i_ball_connect_presenter.h"
#include "game/model/item/i_item_presenter.h"
#include "kit/stream/subscription.h"
#include "shared/mission/i_advance_mission_controller.h"
#include "shared/mission/i_mission_progress_data_register_controller.h"

namespace zorbel {

class MakeBallMissionTrigger {
 public:
  // Every reference must outlive this object.
  MakeBallMissionTrigger(IBallConnectPresenter& connect, IItemPresenter& items, const BallLevel& ballLevel,
                         IMissionProgressDataRegisterController& progressData, IAdvanceMissionController& mission);

  void AdvanceMissionWithCheck(const BallConnectList& messages);
  void AdvanceMissionFromHeart(int level);
  // Empty while no make-ball mission is on show.
  std::optional<int> GetTargetLevel() const;

 private:
  const BallLevel& _ballLevel;
  IMissionProgressDataRegisterController& _progressData;
  IAdvanceMissionController& _mission;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
