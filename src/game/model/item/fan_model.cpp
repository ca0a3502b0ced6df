/*
 * Runs the fan as a restartable timed routine that publishes start and finish around its wait.
 */
#include "game/model/item/fan_model.h"

#include "shared/mission/mission_key.h"
#include "kit/routine/awaitables.h"

namespace zorbel {

void FanModel::Use() {
  auto self = KeepAlive();  // stopping the running blow drops its hold on this model
  if (_fanRoutine.IsRunning()) {
    _fanRoutine.Stop();
    // The stopped routine cannot publish its own finish, so this pairs its start; its mission step
    // is skipped.
    PublishFinish();
  }
  _fanRoutine = Routines().Start(FanRoutine(self));
}

kit::Routine FanModel::FanRoutine(std::shared_ptr<ItemModelBase> self) {
  co_await static_cast<FanModel&>(*self).Blow();
}

kit::Routine FanModel::Blow() {
  _isActive = true;
  PublishStart();
  co_await kit::WaitRealSeconds{_fanEffectTime};
  PublishFinish();
  _mission.Advance(MissionKey::USE_FAN, 1);
  _isActive = false;
}

}  // namespace zorbel
