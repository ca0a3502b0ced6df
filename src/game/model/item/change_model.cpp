/*
 * Collects two different balls by taps, then runs a timed effect that ends in the finish notice.
 * The item is used up and the mission advanced at the very end, so cancelling after one chosen
 * ball costs nothing.
 */
#include "game/model/item/change_model.h"

#include <algorithm>

#include "shared/mission/mission_key.h"
#include "kit/routine/awaitables.h"

namespace zorbel {

void ChangeModel::Cancel() {
  UnselectAll();
  PublishFinish();
}

void ChangeModel::UnselectAll() {
  for (const std::string& uuid : _uuidList) {
    if (auto ball = _provider.Find(uuid)) ball->Unselect();
  }
}

void ChangeModel::TapEnd(const std::string& ballUuid) {
  if (_uuidList.size() >= 2) return;
  auto ball = _provider.Find(ballUuid);
  if (!ball) return;
  // A second tap on the same ball does not make it its own partner.
  if (std::find(_uuidList.begin(), _uuidList.end(), ballUuid) != _uuidList.end()) return;
  _uuidList.push_back(ballUuid);
  ball->Select();
  if (_uuidList.size() < 2) return;
  PublishEffect(_uuidList);
  // The routine holds a shared reference, so the model stays alive through its waits.
  Routines().Start(ChangeRoutine(KeepAlive()));
}

kit::Routine ChangeModel::ChangeRoutine(std::shared_ptr<ItemModelBase> self) {
  co_await static_cast<ChangeModel&>(*self).Swap();
}

kit::Routine ChangeModel::Swap() {
  co_await kit::WaitRealSeconds{_config.ItemIconEffectTime};
  UnselectAll();
  // The rest of the effect: 2.5 - 1.0 = 1.5 s.
  co_await kit::WaitRealSeconds{_config.ChangeEffectTime - _config.ItemIconEffectTime};
  PublishFinish();
  _counts.UseItem(zorbel::ItemType::Change);
  _mission.Advance(MissionKey::USE_CHANGE, 1);
}

}  // namespace zorbel
