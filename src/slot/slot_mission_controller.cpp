/*
 * Hands the slot's payment requests to the clear use case and its failure reports straight to the
 * prize controller. Both coroutines await the inner task and return its answer unchanged, adding
 * no retry.
 */
#include "slot/slot_mission_controller.h"

#include "shared/mission/i_mission_prize_controller.h"

namespace zorbel {

kit::Task<bool> SlotMissionController::GetPoint(int missionId, std::string ticket, bool triedBefore,
                                                kit::CancellationToken cancel) {
  auto pay = _clear.Execute(missionId, std::move(ticket), triedBefore, std::move(cancel));
  co_return co_await pay;
}

kit::Task<bool> SlotMissionController::MissionFailed(int missionId, kit::CancellationToken cancel) {
  auto report = _prizes.ReportPrizeFailed(missionId, std::move(cancel));
  co_return co_await report;
}

}  // namespace zorbel
