#pragma once
// The puzzle's item model factory: a new model per use, built from the
// scene's shared objects.
#include "game/model/ball/ball_model_provider.h"
#include "game/model/game_config.h"
#include "game/model/item/item_count_model.h"
#include "game/model/item/item_model_factory.h"
#include "kit/routine/scheduler.h"
#include "shared/mission/i_advance_mission_controller.h"

namespace zorbel {

class CustomItemModelFactory : public ItemModelFactory {
 public:
  CustomItemModelFactory(BallModelProvider& provider, const GameConfig& config, ItemCountModel& counts,
                         IAdvanceMissionController& mission, kit::Scheduler& scheduler)
      : _provider(provider), _config(config), _counts(counts), _mission(mission), _scheduler(scheduler) {}

  // Throws std::invalid_argument "Unsupported ItemType: <name>" for a value
  // that is no item (a programming error).
  std::shared_ptr<IBaseItemModel> Create(ItemType type) override;

 private:
  BallModelProvider& _provider;
  const GameConfig& _config;
  ItemCountModel& _counts;
  IAdvanceMissionController& _mission;
  kit::Scheduler& _scheduler;
};

}  // namespace zorbel
