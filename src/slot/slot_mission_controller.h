/*
 * Joins the manager's mission interface to two borrowed collaborators, one for paying and one for
 * reporting a failure.
 */
#pragma once
// The slot's ISlotMissionController on the point system's prize door.
#include "slot/i_slot_mission_controller.h"
#include "slot/slot_mission_clear_use_case.h"

namespace zorbel {

class SlotMissionController : public ISlotMissionController {
 public:
  // Only references are kept, so both arguments must outlive this object and the tasks it has
  // started.
  SlotMissionController(SlotMissionClearUseCase& clear, IMissionPrizeController& prizes)
      : _clear(clear), _prizes(prizes) {}

  kit::Task<bool> GetPoint(int missionId, std::string ticket, bool triedBefore, kit::CancellationToken cancel) override;
  kit::Task<bool> MissionFailed(int missionId, kit::CancellationToken cancel) override;

 private:
  SlotMissionClearUseCase& _clear;
  IMissionPrizeController& _prizes;
};

}  // namespace zorbel
