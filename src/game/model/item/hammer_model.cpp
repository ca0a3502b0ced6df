/*
 * Carries out one hammer use: the first tap that finds a ball fixes the target, and a routine
 * later removes it.
 */
#include "game/model/item/hammer_model.h"

#include "shared/mission/mission_key.h"
#include "kit/routine/awaitables.h"

namespace zorbel {

void HammerModel::TapEnd(const std::string& ballUuid) {
  // Stays set after the break, so one model breaks at most one ball.
  if (_breakBall) return;
  _breakBall = _provider.Find(ballUuid);
  if (!_breakBall) return;
  PublishEffect({ballUuid});
  Routines().Start(BreakRoutine(KeepAlive()));
}

kit::Routine HammerModel::BreakRoutine(std::shared_ptr<ItemModelBase> self) {
  co_await static_cast<HammerModel&>(*self).Break();
}

kit::Routine HammerModel::Break() {
  co_await kit::WaitRealSeconds{_config.HammerEffectTime};
  _breakBall->Remove(true);
  PublishFinish();
  _counts.UseItem(zorbel::ItemType::Hammer);
  _mission.Advance(MissionKey::USE_HAMMER, 1);
}

}  // namespace zorbel
