/*
 * Sends the mission action that starts a mission, after failing the running occurrences when asked
 * to. The sequence form looks up the current mission and continues in the id form; starting does
 * not move the step.
 */
#include "pointsystem/screens/mission/start_mission.h"

#include "pointsystem/screens/common/await_answer.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;

kit::Task<PsResult> StartMission::Drive(int missionId, kit::CancellationToken token, bool isRejectOccurence) {
  if (isRejectOccurence) {
    auto running = co_await _service.GetPointHistoryInProgress(missionId, token);
    if (!running) co_return PsResult::Cancelled;
    for (const auto& entry : *running) {
      // Each occurrence is failed with its own option data, not with that of the first one.
      std::string optionData = entry.OptionData();
      auto send = [this, missionId, optionData](qz::MissionFailedCallback done) {
        _request.SendMissionFailed(missionId, optionData, std::move(done));
      };
      auto failed = co_await AwaitAnswer<qz::MissionFailed::MissionFailedResult>(send, token);
      // The failures go out one at a time. If the second of three is cancelled, the first stays
      // failed, the third is not sent and the mission is not started.
      if (!failed) co_return PsResult::Cancelled;
    }
  }
  auto send = [this, missionId](qz::MissionActionCallback done) {
    _request.SendMissionAction(missionId, std::move(done));
  };
  auto action = co_await AwaitAnswer<qz::MissionAction::MissionActionResult>(send, token);
  co_return action ? PsResult::Ok : PsResult::Cancelled;
}

kit::Task<PsResult> StartMission::Drive(std::string missionSequenceKey, kit::CancellationToken token,
                                        bool isRejectOccurence) {
  std::optional<int> id = MissionService::CurrentMissionOf(_settings, missionSequenceKey);
  // Failed means nothing was sent, unlike Cancelled, which can follow a request.
  if (!id) co_return PsResult::Failed;
  co_return co_await Drive(*id, token, isRejectOccurence);
}

}  // namespace zorbel::screens
