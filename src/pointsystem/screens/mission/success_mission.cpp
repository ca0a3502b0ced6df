/*
 * Completes a mission with the option data of its first running occurrence and, in the sequence
 * form, moves the sequence on. The data is fetched first, then the completion is sent, and only
 * after its answer is the step raised and stored. FailMission shares the fetch through the static
 * helper.
 */
#include "pointsystem/screens/mission/success_mission.h"

#include "pointsystem/screens/common/await_answer.h"
#include "pointsystem/screens/mission/mission_status.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;

// Gives nullopt when cancelled and an empty string when nothing is running, so callers can tell
// the two apart. The request is used by reference and must live until the task ends.
kit::Task<std::optional<std::string>> SuccessMission::FirstOccurrenceOptionData(qz::IQzPointSystemRequest& request,
                                                                                int missionId,
                                                                                kit::CancellationToken token) {
  auto send = [&request, missionId](qz::PointHistoryCallback done) {
    request.SendPointHistory(missionId, "", MissionStatus::Occurrence, std::move(done));
  };
  auto running = co_await AwaitAnswer<std::vector<qz::PointHistory::PointHistoryResult>>(send, token);
  if (!running) co_return std::nullopt;
  co_return running->empty() ? std::string() : running->front().OptionData();
}

kit::Task<PsResult> SuccessMission::Drive(int missionId, kit::CancellationToken token) {
  auto optionData = co_await FirstOccurrenceOptionData(_request, missionId, token);
  if (!optionData) co_return PsResult::Cancelled;
  std::string data = *optionData;
  auto send = [this, missionId, data](qz::MissionCompleteCallback done) {
    _request.SendMissionComplete(missionId, data, std::move(done));
  };
  auto complete = co_await AwaitAnswer<qz::MissionComplete::MissionCompleteResult>(send, token);
  // Ok says that an answer arrived; its content is not looked at here.
  co_return complete ? PsResult::Ok : PsResult::Cancelled;
}

kit::Task<PsResult> SuccessMission::Drive(std::string missionSequenceKey, kit::CancellationToken token) {
  std::optional<int> id = MissionService::CurrentMissionOf(_settings, missionSequenceKey);
  if (!id) co_return PsResult::Failed;
  PsResult result = co_await Drive(*id, token);
  // Without Ok the step stays, so the same mission remains current and can be completed later.
  if (result != PsResult::Ok) co_return result;
  MissionSequence* sequence = _settings.Find(missionSequenceKey);
  // Keeps the step from passing the number of ids. With ids 101 and 102 at step 1, completing 102
  // gives step 2: the sequence is complete and further calls with this key return Failed.
  if (sequence->ProgressStep() < sequence->Count()) sequence->Progress();
  // Stores the raised step, so that the next InitializeMission resumes from it.
  _repository.SaveProgressStep(missionSequenceKey, sequence->ProgressStep());
  co_return PsResult::Ok;
}

}  // namespace zorbel::screens
