#pragma once
// The fan: blows every ball upwards for 2 s; not counted. Pressing it again
// while it blows ends the running blow and starts a new one.
#include <memory>

#include "game/model/item/item_model_base.h"
#include "shared/mission/i_advance_mission_controller.h"

namespace zorbel {

class FanModel : public ItemModelBase {
 public:
  static constexpr float _fanEffectTime = 2.0f;  // seconds of real time

  FanModel(IAdvanceMissionController& mission, kit::Scheduler& scheduler)
      : ItemModelBase(zorbel::ItemType::Fan, scheduler), _mission(mission) {}

  void Use() override;
  void Cancel() override {}
  void TapEnd(const std::string&) override {}
  bool IsActive() const { return _isActive; }

 private:
  static kit::Routine FanRoutine(std::shared_ptr<ItemModelBase> self);
  kit::Routine Blow();

  IAdvanceMissionController& _mission;
  bool _isActive = false;
  kit::RoutineHandle _fanRoutine;
};

}  // namespace zorbel
