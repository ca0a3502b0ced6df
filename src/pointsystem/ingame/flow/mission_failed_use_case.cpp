/*
 * Runs one abandon report as a coroutine: reads the stored option data, sends it, and waits for
 * the call to end. A good answer and a settled refusal both finish in forget, which publishes the
 * mission number and clears the data.
 */
#include "pointsystem/ingame/flow/mission_failed_use_case.h"

#include "kit/log/log.h"

namespace zorbel {

using Qz::PointSystem::MissionFailed::MissionFailedResult;

kit::Task<bool> MissionFailedUseCase::Drive(int missionId, int missionNumber, kit::CancellationToken cancel) {
  _loading.LoadStart();
  std::string optionData = _actions.GetOptionData(missionNumber);
  if (optionData.empty()) {
    _loading.Complete();
    _presenter.FailedMission(missionNumber);
    co_return true;
  }
  CallPtr call = NewCall();
  auto forget = [this, missionNumber] {
    _presenter.FailedMission(missionNumber);
    _actions.SaveOptionData(missionNumber, "");
  };
  _request.SendMissionFailed(missionId, optionData,
                             OnResult<MissionFailedResult>(call, [this, forget](const MissionFailedResult&) {
                               _loading.Complete();
                               forget();
                             }));
  FailurePolicy policy;
  // If a report got through but its answer was lost, the repeat is refused with 33 and settled
  // below.
  policy.retry = true;
  // The attempt is closed already (approved, perhaps by a claim whose answer
  // was lost) or unknown to the service: there is nothing left to report.
  policy.settleRefusal = [call, forget, missionId, missionNumber](std::int32_t code) {
    if (!IsSettled(code)) return false;
    kit::log::Info("point system: mission %d (number %d) has no open attempt (code %d); its option data is dropped",
                   missionId, missionNumber, code);
    // OnFailed has already ended the loading, so Complete is not called again here.
    Answer(call);
    forget();
    return true;
  };
  Watch(call, std::move(policy));
  // Giving up returns false and leaves the option data stored for a later report.
  co_return co_await WaitFor(call, std::move(cancel));
}

}  // namespace zorbel
