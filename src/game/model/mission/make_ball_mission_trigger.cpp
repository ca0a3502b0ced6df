/*
 * Watches finished chains and heart level-ups, and advances the make-ball mission when one of them
 * hits the target level.
 */
#include "game/model/mission/make_ball_mission_trigger.h"

#include <algorithm>

#include "shared/mission/mission_key.h"

namespace zorbel {

MakeBallMissionTrigger::MakeBallMissionTrigger(IBallConnectPresenter& connect, IItemPresenter& items,
                                               const BallLevel& ballLevel,
                                               IMissionProgressDataRegisterController& progressData,
                                               IAdvanceMissionController& mission)
    : _ballLevel(ballLevel), _progressData(progressData), _mission(mission) {
  _subscriptions += connect.ObservableFixedConnect().Subscribe(
      [this](const BallConnectList& list) { AdvanceMissionWithCheck(list); });
  _subscriptions +=
      items.ObservableLevelUpFromHeart().Subscribe([this](const int& level) { AdvanceMissionFromHeart(level); });
}

std::optional<int> MakeBallMissionTrigger::GetTargetLevel() const {
  // Asked at each event: the mission list rebuilds its records after every claim.
  int option = _progressData.GetOptionValue(MissionKey::MAKE_BALL);
  if (option < 0) return std::nullopt;
  // The option is an offset, not a level: with a lowest level of 2 and an option of 3 the target
  // is 5.
  return _ballLevel.Min() + option;
}

void MakeBallMissionTrigger::AdvanceMissionWithCheck(const BallConnectList& messages) {
  auto target = GetTargetLevel();
  if (!target || messages.size() < 2) return;
  const int first = messages.front().AdvanceLevel;
  // The running maximum must equal the target at some entry above the first level. With target 4,
  // levels 3, 3, 4, 5 advance at the third entry, while 3, 3, 5 jump past it and do not count.
  int highest = first;
  // Without this, a chain that merely starts at the target level, such as 4, 4 for target 4, would
  // count.
  bool rising = false;
  for (const BallConnectMessage& entry : messages) {
    highest = std::max(highest, entry.AdvanceLevel);
    rising = rising || entry.AdvanceLevel > first;
    if (rising && highest == *target) {
      _mission.Advance(MissionKey::MAKE_BALL, 1);
      return;
    }
  }
}

void MakeBallMissionTrigger::AdvanceMissionFromHeart(int level) {
  auto target = GetTargetLevel();
  // A heart involves a single ball, so the rise check of chains does not apply.
  if (target && level == *target) _mission.Advance(MissionKey::MAKE_BALL, 1);
}

}  // namespace zorbel
