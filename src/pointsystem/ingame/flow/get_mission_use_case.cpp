/*
 * Fetches the mission list and returns it to the caller directly instead of publishing it on a
 * presenter.
 */
#include "pointsystem/ingame/flow/get_mission_use_case.h"

namespace zorbel {

kit::Task<GetMissionUseCase::Missions> GetMissionUseCase::Drive(kit::CancellationToken cancel) {
  _loading.LoadStart();
  CallPtr call = NewCall();
  auto missions = std::make_shared<Missions>();
  _request.SendMissionGet(OnResult<Missions>(call, [this, missions](const Missions& r) {
    *missions = r;
    _loading.Complete();
  }));
  Watch(call, FailurePolicy::Resendable());
  co_await WaitFor(call, std::move(cancel));
  // WaitFor's result is ignored: without an answer this is still the empty list.
  co_return *missions;
}

}  // namespace zorbel
