/*
 * Declares one hammer use, which starts only while a hammer is left, waits for a tap, and leaves
 * the delayed break to a routine.
 */
#pragma once
// The hammer: the chosen ball is destroyed 1 s (HammerEffectTime) after the tap.
#include <memory>

#include "game/model/ball/ball_model_provider.h"
#include "game/model/game_config.h"
#include "game/model/item/item_model_base.h"
#include "shared/mission/i_advance_mission_controller.h"

namespace zorbel {

class HammerModel : public ItemModelBase {
 public:
  HammerModel(BallModelProvider& provider, const GameConfig& config, ItemCountModel& counts,
              IAdvanceMissionController& mission, kit::Scheduler& scheduler)
      : ItemModelBase(zorbel::ItemType::Hammer, scheduler),
        _provider(provider),
        _config(config),
        _counts(counts),
        _mission(mission) {}

  void Use() override { StartIfAvailable(_counts); }
  void Cancel() override { PublishFinish(); }
  void TapEnd(const std::string& ballUuid) override;

 private:
  // Static, taking the pointer by value: the coroutine frame holds its own reference, so the model
  // outlives Break even after the presenter drops it.
  static kit::Routine BreakRoutine(std::shared_ptr<ItemModelBase> self);
  kit::Routine Break();

  BallModelProvider& _provider;
  const GameConfig& _config;
  ItemCountModel& _counts;
  IAdvanceMissionController& _mission;
  // Null until a tap finds a ball; a failed find leaves it null, and the next tap tries again.
  std::shared_ptr<IBallModel> _breakBall;
};

}  // namespace zorbel
