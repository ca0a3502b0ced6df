/*
 * Adapts two use cases to the mission interface of the slot. It keeps references and owns neither,
 * so both must outlive it and any task it has started that is still running.
 */
#pragma once
// The slot's ISlotMissionController on the run's point-system use cases.
#include "slot/i_slot_mission_controller.h"
#include "slot/slot_mission_clear_use_case.h"

namespace zorbel {

class MissionFailedUseCase;

class SlotMissionController : public ISlotMissionController {
 public:
  SlotMissionController(SlotMissionClearUseCase& clear, MissionFailedUseCase& failed)
      : _clear(clear), _failed(failed) {}

  kit::Task<bool> GetPoint(int missionId, kit::CancellationToken cancel) override;
  kit::Task<bool> MissionFailed(int missionId, kit::CancellationToken cancel) override;

 private:
  SlotMissionClearUseCase& _clear;
  MissionFailedUseCase& _failed;
};

}  // namespace zorbel
