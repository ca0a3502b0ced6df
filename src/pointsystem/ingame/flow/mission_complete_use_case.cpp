/*
 * Sends completions of missions and works out what a refusal or, in DriveAttempt, a lost answer
 * really meant. The public forms share Send and ClaimPolicy; a settled refusal runs through
 * Settle, AskApproval and NotApproved as callbacks, while a lost answer is handled in
 * DriveAttempt's loop by way of WasApproved. Both routes rest on the point history, and an
 * accepted claim leaves through the same presenter whichever way it was proved.
 */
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
  CallPtr call = NewCall();
  Send(call, missionId, missionNumber, std::move(optionData));
  Watch(call, ClaimPolicy(call, missionId, missionNumber));
  co_return co_await WaitFor(call, std::move(cancel));
}

kit::Task<bool> MissionCompleteUseCase::DriveAttempt(int missionId, int missionNumber, std::string optionData,
                                                     kit::CancellationToken cancel) {
  CallPtr call = NewCall();
  Send(call, missionId, missionNumber, optionData);
  // Taken right after Send and before the history question sends a request of its own, so that
  // ResendOf later repeats the completion and not the question.
  const auto request = _client.system.LastRequest();
  // Shared by the policy's handler and this coroutine, so the handler can still write to it if the
  // coroutine's frame is gone.
  auto lost = std::make_shared<std::optional<RequestFailure>>();
  FailurePolicy policy = ClaimPolicy(call, missionId, missionNumber);
  policy.settleLost = [lost](const RequestFailure& failure) {
    *lost = failure;
    return true;
  };
  Watch(call, std::move(policy));
  // One turn for each lost answer: after the failure is published the loop waits again, since the
  // re-sent completion may be answered, lost again or given up.
  for (;;) {
    kit::WaitUntil settled([call, lost] { return call->Ended() || lost->has_value(); }, cancel);
    co_await settled;
    if (call->answered) co_return true;
    if (!lost->has_value()) co_return false;
    RequestFailure failure = std::move(**lost);
    // A moved-from optional still has a value; without the reset the next wait would end at once
    // on the old failure.
    lost->reset();
    kit::log::Info("point system: the answer of the completion of mission %d was lost; asking the point history",
                   missionId);
    auto ask = WasApproved(missionId, optionData, cancel);
    const std::optional<bool> approved = co_await ask;
    // No value is not the same as false: the question itself found no answer, so the claim is
    // given up and not offered for a re-send.
    if (!approved) {
      GiveUp(call);
      co_return false;
    }
    if (*approved) {
      kit::log::Info("point system: the lost completion of mission %d was approved", missionId);
      Answer(call);
      _presenter.CompleteMission(missionNumber, missionId);
      co_return true;
    }
    // Not approved: a re-send completes the same attempt once.
    if (request) failure.retry = ResendOf(call, request);
    PublishFailure(call, std::move(failure));
  }
}

// Uses a call that sends nothing itself: the history question answers it, and the result is read
// only after WaitFor says true, so false is a real "not approved".
kit::Task<std::optional<bool>> MissionCompleteUseCase::WasApproved(int missionId, std::string optionData,
                                                                   kit::CancellationToken cancel) {
  CallPtr call = NewCall();
  auto approved = std::make_shared<bool>(false);
  AskApproval(call, missionId, optionData, [call, approved](bool yes) {
    *approved = yes;
    Answer(call);
  });
  if (!co_await WaitFor(call, std::move(cancel))) co_return std::nullopt;
  co_return *approved;
}

void MissionCompleteUseCase::Send(const CallPtr& call, int missionId, int missionNumber, std::string optionData) {
  _loading.LoadStart();
  // The answer's point is the mission's reward, not the balance: the balance
  // is left alone here and refreshed by the registration that follows a claim.
  _request.SendMissionComplete(
      missionId, std::move(optionData),
      OnResult<MissionCompleteResult>(call, [this, missionId, missionNumber](const MissionCompleteResult& r) {
        kit::log::Debug("Result Code %s", kit::log::Excerpt(r.code, 60).c_str());
        _loading.Complete();
        _presenter.CompleteMission(missionNumber, missionId);
      }));
}

FailurePolicy MissionCompleteUseCase::ClaimPolicy(const CallPtr& call, int missionId, int missionNumber) {
  FailurePolicy policy;
  policy.retry = true;
  // Held weakly so the handler does not keep the claim alive; with the claim gone it declines the
  // refusal.
  std::weak_ptr<Call> weak = call;
  policy.settleRefusal = [this, weak, missionId, missionNumber](std::int32_t code) {
    CallPtr c = weak.lock();
    if (!c || !MissionFailedUseCase::IsSettled(code)) return false;
    Settle(c, missionId, missionNumber);
    // true says only that Settle has taken the refusal over, not that the claim was approved.
    return true;
  };
  return policy;
}

void MissionCompleteUseCase::AskApproval(const CallPtr& owner, int missionId, const std::string& optionData,
                                         std::function<void(bool approved)> then) {
  _loading.LoadStart();
  CallPtr ask = NewCall();
  ask->dependents.push_back(owner);
  _request.SendPointHistory(missionId, optionData, "",
                            OnResult<std::vector<PointHistoryResult>>(
                                ask, [this, then = std::move(then)](const std::vector<PointHistoryResult>& rows) {
                                  _loading.Complete();
                                  // One approval among the rows is enough; an empty list gives
                                  // false.
                                  then(std::any_of(rows.begin(), rows.end(), [](const PointHistoryResult& row) {
                                    return row.status == "approval";
                                  }));
                                }));
  Watch(ask, FailurePolicy::Resendable());
}

void MissionCompleteUseCase::Settle(const CallPtr& claim, int missionId, int missionNumber) {
  const std::string optionData = _actions.GetOptionData(missionNumber);
  if (optionData.empty()) {
    NotApproved(claim, missionId, missionNumber);
    return;
  }
  AskApproval(claim, missionId, optionData, [this, claim, missionId, missionNumber](bool approved) {
    if (!approved) {
      NotApproved(claim, missionId, missionNumber);
      return;
    }
    kit::log::Info("point system: the claim of mission %d (number %d) was approved earlier", missionId,
                   missionNumber);
    Answer(claim);
    _presenter.CompleteMission(missionNumber, missionId);
  });
}

void MissionCompleteUseCase::NotApproved(const CallPtr& claim, int missionId, int missionNumber) {
  kit::log::Info("point system: the service has no approval of mission %d (number %d); it is actioned again", missionId,
                 missionNumber);
  // Forgotten before ClaimNotApproved goes out: with the data still there, the short Drive of
  // MissionActionUseCase would confirm the mission from the store and open no new attempt.
  _actions.SaveOptionData(missionNumber, "");
  // Reported as 22 even when the service refused with 33.
  RequestFailure failure = RequestFailure::Of(RequestFailure::Kind::Refusal, MissionFailedUseCase::kNotFound,
                                              RequestFailure::CodeText(MissionFailedUseCase::kNotFound));
  failure.text = kNotApprovedText;
  GiveUp(claim);
  _presenter.ClaimNotApproved(missionNumber, missionId);
  PublishFailure(claim, std::move(failure));
}

}  // namespace zorbel
