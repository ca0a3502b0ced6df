/*
 * Carries out one heart use: the first tap that finds a ball fixes the target, and a routine later
 * raises it and reports the new level.
 */
#include "game/model/item/heart_model.h"

#include "shared/mission/mission_key.h"
#include "kit/routine/awaitables.h"

namespace zorbel {

void HeartModel::TapEnd(const std::string& ballUuid) {
  if (_heartBall) return;
  _heartBall = _provider.Find(ballUuid);
  if (!_heartBall) return;
  PublishEffect({ballUuid});
  Routines().Start(HeartRoutine(KeepAlive()));
}

kit::Routine HeartModel::HeartRoutine(std::shared_ptr<ItemModelBase> self) {
  co_await static_cast<HeartModel&>(*self).RaiseBall();
}

kit::Routine HeartModel::RaiseBall() {
  co_await kit::WaitRealSeconds{_config.HeartEffectTime};
  // Read after the wait, so the rise builds on the level at that moment: 4 becomes 5.
  int level = _heartBall->Level() + 1;
  _heartBall->LevelUp(level, true);
  PublishOptionalInt(level);
  _heartBall->MergeFinishAnimation();
  PublishFinish();
  _counts.UseItem(zorbel::ItemType::Heart);
  _mission.Advance(MissionKey::USE_HEART, 1);
}

}  // namespace zorbel
