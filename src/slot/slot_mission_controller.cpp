/*
 * Awaits one use case per call and passes its answer back unchanged; the failure request carries
 * the same mission number, -1, that the clear flow uses.
 */
#include "slot/slot_mission_controller.h"

#include "pointsystem/ingame/flow/mission_failed_use_case.h"

namespace zorbel {

kit::Task<bool> SlotMissionController::GetPoint(int missionId, kit::CancellationToken cancel) {
  co_return co_await _clear.Execute(missionId, std::move(cancel));
}

kit::Task<bool> SlotMissionController::MissionFailed(int missionId, kit::CancellationToken cancel) {
  co_return co_await _failed.Drive(missionId, SlotMissionClearUseCase::kMissionNumber, std::move(cancel));
}

}  // namespace zorbel
