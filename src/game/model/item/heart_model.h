#pragma once
// The heart: the chosen ball rises one level 1 s (HeartEffectTime) after the
// tap, as a final level; the level limit does not apply.
#include <memory>

#include "game/model/ball/ball_model_provider.h"
#include "game/model/game_config.h"
#include "game/model/item/item_model_base.h"
#include "shared/mission/i_advance_mission_controller.h"

namespace zorbel {

class HeartModel : public ItemModelBase {
 public:
  HeartModel(BallModelProvider& provider, const GameConfig& config, ItemCountModel& counts,
             IAdvanceMissionController& mission, kit::Scheduler& scheduler)
      : ItemModelBase(zorbel::ItemType::Heart, scheduler),
        _provider(provider),
        _config(config),
        _counts(counts),
        _mission(mission) {}

  void Use() override { StartIfAvailable(_counts); }
  void Cancel() override { PublishFinish(); }
  void TapEnd(const std::string& ballUuid) override;

 private:
  static kit::Routine HeartRoutine(std::shared_ptr<ItemModelBase> self);
  kit::Routine RaiseBall();

  BallModelProvider& _provider;
  const GameConfig& _config;
  ItemCountModel& _counts;
  IAdvanceMissionController& _mission;
  std::shared_ptr<IBallModel> _heartBall;
};

}  // namespace zorbel
