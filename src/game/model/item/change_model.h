#pragma once
// The change: two chosen balls swap places. The swap itself is the change
// view's animation over ChangeEffectTime (2.5 s).
#include <string>
#include <vector>

#include "game/model/ball/ball_model_provider.h"
#include "game/model/game_config.h"
#include "game/model/item/item_model_base.h"
#include "shared/mission/i_advance_mission_controller.h"

namespace zorbel {

class ChangeModel : public ItemModelBase {
 public:
  ChangeModel(BallModelProvider& provider, const GameConfig& config, ItemCountModel& counts,
              IAdvanceMissionController& mission, kit::Scheduler& scheduler)
      : ItemModelBase(zorbel::ItemType::Change, scheduler),
        _provider(provider),
        _config(config),
        _counts(counts),
        _mission(mission) {}

  void Use() override { StartIfAvailable(_counts); }
  // Chosen balls return to their colour, then finish.
  void Cancel() override;
  void TapEnd(const std::string& ballUuid) override;

 private:
  static kit::Routine ChangeRoutine(std::shared_ptr<ItemModelBase> self);
  kit::Routine Swap();
  void UnselectAll();

  BallModelProvider& _provider;
  const GameConfig& _config;
  ItemCountModel& _counts;
  IAdvanceMissionController& _mission;
  std::vector<std::string> _uuidList;
};

}  // namespace zorbel
