/*
 * Answers whether a mission is running by asking the point history for its entries with the
 * occurrence status. The sequence forms turn the key into the current mission id with
 * CurrentMissionOf and then use the id forms, so both take the same request path. CurrentMissionOf
 * is static because the start, success and fail steps use it too.
 */
#include "pointsystem/screens/mission/mission_service.h"

#include "kit/log/log.h"
#include "pointsystem/screens/common/await_answer.h"
#include "pointsystem/screens/mission/mission_status.h"

namespace zorbel::screens {

namespace qz = Qz::PointSystem;

std::optional<int> MissionService::CurrentMissionOf(MissionSettings& settings, const std::string& key) {
  MissionSequence* sequence = settings.Find(key);
  if (!sequence) {
    kit::log::Error("point screens: no mission sequence \"%s\"", key.c_str());
    return std::nullopt;
  }
  // CurrentMissionId indexes the ids without a check, so this test must come first. With two ids,
  // steps 0 and 1 pass and step 2 is complete.
  if (!sequence->HasCurrent()) {
    kit::log::Error("point screens: mission sequence \"%s\" is complete", key.c_str());
    return std::nullopt;
  }
  return sequence->CurrentMissionId();
}

kit::Task<std::optional<MissionService::Entries>> MissionService::GetPointHistoryInProgress(
    int missionId, kit::CancellationToken token) {
  auto send = [this, missionId](qz::PointHistoryCallback done) {
    _request.SendPointHistory(missionId, "", MissionStatus::Occurrence, std::move(done));
  };
  co_return co_await AwaitAnswer<Entries>(send, token);
}

kit::Task<std::optional<MissionService::Entries>> MissionService::GetPointHistoryInProgress(
    std::string missionSequenceKey, kit::CancellationToken token) {
  // The id is fixed before the request; progress made while waiting does not change which mission
  // is asked about.
  std::optional<int> id = CurrentMissionOf(_settings, missionSequenceKey);
  if (!id) co_return std::nullopt;
  co_return co_await GetPointHistoryInProgress(*id, token);
}

kit::Task<std::optional<bool>> MissionService::IsMissionInProgress(int missionId, kit::CancellationToken token) {
  auto entries = co_await GetPointHistoryInProgress(missionId, token);
  // Keeps "not known" apart from "not running": nullopt means no answer came, false means the
  // answer held no entries.
  if (!entries) co_return std::nullopt;
  co_return !entries->empty();
}

kit::Task<std::optional<bool>> MissionService::IsMissionInProgress(std::string missionSequenceKey,
                                                                   kit::CancellationToken token) {
  std::optional<int> id = CurrentMissionOf(_settings, missionSequenceKey);
  // CurrentMissionOf has already logged the reason, so nullopt is passed on without a further
  // message.
  if (!id) co_return std::nullopt;
  co_return co_await IsMissionInProgress(*id, token);
}

}  // namespace zorbel::screens
