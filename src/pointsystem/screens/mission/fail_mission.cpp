/*
 * Reports a mission as failed in two steps: it fetches the option data of the running occurrence
 * through SuccessMission's helper, then sends the failure with it. The sequence form only resolves
 * the key to its current mission and hands over to the id form.
 */
#include "pointsystem/screens/mission/fail_mission.h"

#include "pointsystem/screens/common/await_answer.h"
#include "pointsystem/screens/mission/success_mission.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;

kit::Task<PsResult> FailMission::Drive(int missionId, kit::CancellationToken token) {
  auto optionData = co_await SuccessMission::FirstOccurrenceOptionData(_request, missionId, token);
  // Missing data means cancelled. No running occurrence is different: it yields an empty string,
  // and the failure is still sent.
  if (!optionData) co_return PsResult::Cancelled;
  std::string data = *optionData;
  auto send = [this, missionId, data](qz::MissionFailedCallback done) {
    _request.SendMissionFailed(missionId, data, std::move(done));
  };
  auto failed = co_await AwaitAnswer<qz::MissionFailed::MissionFailedResult>(send, token);
  co_return failed ? PsResult::Ok : PsResult::Cancelled;
}

kit::Task<PsResult> FailMission::Drive(std::string missionSequenceKey, kit::CancellationToken token) {
  std::optional<int> id = MissionService::CurrentMissionOf(_settings, missionSequenceKey);
  // An unknown or completed sequence ends here, before a request is sent.
  if (!id) co_return PsResult::Failed;
  co_return co_await Drive(*id, token);
}

}  // namespace zorbel::screens
