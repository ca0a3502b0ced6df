#include "pointsystem/ingame/flow/mission_complete_use_case.h"

#include <algorithm>

#include "kit/log/log.h"
#include "pointsystem/ingame/flow/mission_failed_use_case.h"

namespace zorbel {

using Qz::PointSystem::MissionComplete::MissionCompleteResult;
using Qz::PointSystem::PointHistory::PointHistoryResult;

kit::Task<bool> MissionCompleteUseCase::Drive(int missionId, int missionNumber, kit::CancellationToken cancel) {
  // Not a coroutine: the task of the full form is handed back as it is.
  return Drive(missionId, missionNumber, std::string(), std::move(cancel));
}

kit::Task<bool> MissionCompleteUseCase::Drive(int missionId, int missionNumber, std::string optionData,
                                              kit::CancellationToken cancel) {
  _loading.LoadStart();
  CallPtr call = NewCall();
  // The answer's point is the mission's reward, not the balance: the balance
  // is left alone here and refreshed by the registration that follows a claim.
  _request.SendMissionComplete(
      missionId, std::move(optionData),
      OnResult<MissionCompleteResult>(call, [this, missionId, missionNumber](const MissionCompleteResult& r) {
        kit::log::Debug("Result Code %s", kit::log::Excerpt(r.code, 60).c_str());
        _loading.Complete();
        _presenter.CompleteMission(missionNumber, missionId);
      }));
  FailurePolicy policy;
  policy.retry = true;
  policy.settleRefusal = [this, call, missionId, missionNumber](std::int32_t code) {
    if (!MissionFailedUseCase::IsSettled(code)) return false;
    Settle(call, missionId, missionNumber);
    return true;
  };
  Watch(call, std::move(policy));
  co_return co_await WaitFor(call, std::move(cancel));
}

void MissionCompleteUseCase::Settle(const CallPtr& claim, int missionId, int missionNumber) {
  const std::string optionData = _actions.GetOptionData(missionNumber);
  if (optionData.empty()) {
    NotApproved(claim, missionId, missionNumber);
    return;
  }
  _loading.LoadStart();
  CallPtr ask = NewCall();
  ask->dependents.push_back(claim);
  _request.SendPointHistory(
      missionId, optionData, "",
      OnResult<std::vector<PointHistoryResult>>(
          ask, [this, claim, missionId, missionNumber](const std::vector<PointHistoryResult>& rows) {
            _loading.Complete();
            const bool approved = std::any_of(rows.begin(), rows.end(),
                                              [](const PointHistoryResult& row) { return row.status == "approval"; });
            if (!approved) {
              NotApproved(claim, missionId, missionNumber);
              return;
            }
            kit::log::Info("point system: the claim of mission %d (number %d) was approved earlier", missionId,
                           missionNumber);
            Answer(claim);
            _presenter.CompleteMission(missionNumber, missionId);
          }));
  Watch(ask, FailurePolicy::Resendable());
}

void MissionCompleteUseCase::NotApproved(const CallPtr& claim, int missionId, int missionNumber) {
  kit::log::Info("point system: the service has no approval of mission %d (number %d); it is actioned again", missionId,
                 missionNumber);
  _actions.SaveOptionData(missionNumber, "");
  RequestFailure failure = RequestFailure::Of(RequestFailure::Kind::Refusal, MissionFailedUseCase::kNotFound,
                                              RequestFailure::CodeText(MissionFailedUseCase::kNotFound));
  failure.text = kNotApprovedText;
  GiveUp(claim);
  _presenter.ClaimNotApproved(missionNumber, missionId);
  PublishFailure(claim, std::move(failure));
}

}  // namespace zorbel
