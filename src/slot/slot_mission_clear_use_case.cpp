/*
 * Forwards a prize payment to the prize controller and passes its answer back unchanged; retries
 * and bookkeeping are left to the caller.
 */
#include "slot/slot_mission_clear_use_case.h"

#include "shared/mission/i_mission_prize_controller.h"

namespace zorbel {

kit::Task<bool> SlotMissionClearUseCase::Execute(int missionId, std::string ticket, bool triedBefore,
                                                 kit::CancellationToken cancel) {
  auto pay = _prizes.PayPrize(missionId, std::move(ticket), triedBefore, std::move(cancel));
  co_return co_await pay;
}

}  // namespace zorbel
