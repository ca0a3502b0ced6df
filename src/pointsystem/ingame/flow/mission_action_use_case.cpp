/*
 * Turns a mission action into stored option data and a published confirmation. Both Drive forms
 * start a load and aim at the same confirmation, but the short one can reach it from the
 * repository alone, whereas the one given option data goes to the server and through OnAnswer.
 */
#include "pointsystem/ingame/flow/mission_action_use_case.h"

namespace zorbel {

using Qz::PointSystem::MissionAction::MissionActionResult;

kit::Task<bool> MissionActionUseCase::Drive(int missionId, int missionNumber, kit::CancellationToken cancel) {
  _loading.LoadStart();
  // A number of 0 or below skips the lookup and is sent each time.
  if (missionNumber > 0 && !_actions.GetOptionData(missionNumber).empty()) {
    _loading.Complete();
    _presenter.ActionMission(missionNumber);
    co_return true;
  }
  CallPtr call = NewCall();
  _request.SendMissionAction(missionId, OnAnswer(call, missionNumber));
  Watch(call, FailurePolicy::Resendable());
  co_return co_await WaitFor(call, std::move(cancel));
}

// The store is not consulted: a repeat goes out again with the same optionData, which names the
// attempt.
kit::Task<bool> MissionActionUseCase::Drive(int missionId, int missionNumber, std::string optionData,
                                            kit::CancellationToken cancel) {
  _loading.LoadStart();
  CallPtr call = NewCall();
  _request.SendMissionAction(missionId, std::move(optionData), OnAnswer(call, missionNumber));
  Watch(call, FailurePolicy::Resendable());
  co_return co_await WaitFor(call, std::move(cancel));
}

Qz::PointSystem::MissionActionCallback MissionActionUseCase::OnAnswer(const CallPtr& call, int missionNumber) {
  return OnResult<MissionActionResult>(call, [this, missionNumber](const MissionActionResult& r) {
    _loading.Complete();
    // Stored before the confirmation goes out, so whatever reacts to it
    // finds the attempt already known.
    _actions.SaveOptionData(missionNumber, r.option_data);
    _presenter.ActionMission(missionNumber);
  });
}

}  // namespace zorbel
