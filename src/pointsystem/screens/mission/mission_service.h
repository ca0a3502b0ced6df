#pragma once
// Running missions as the point history lists them (status "occurrence").
#include <optional>
#include <string>
#include <vector>

#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"
#include "pointsystem/client/facade/i_qz_point_system_request.h"
#include "pointsystem/screens/mission/mission_settings.h"

namespace zorbel::screens {

class MissionService {
 public:
  using Entries = std::vector<Qz::PointSystem::PointHistory::PointHistoryResult>;
  MissionService(Qz::PointSystem::IQzPointSystemRequest& request, MissionSettings& settings)
      : _request(request), _settings(settings) {}

  // nullopt when cancelled, or for a sequence that is not held or complete.
  kit::Task<std::optional<bool>> IsMissionInProgress(int missionId, kit::CancellationToken token);
  kit::Task<std::optional<bool>> IsMissionInProgress(std::string missionSequenceKey, kit::CancellationToken token);
  kit::Task<std::optional<Entries>> GetPointHistoryInProgress(int missionId, kit::CancellationToken token);
  kit::Task<std::optional<Entries>> GetPointHistoryInProgress(std::string missionSequenceKey,
                                                              kit::CancellationToken token);

  // The current mission of a sequence; nullopt with a log line when the key
  // is not held or the sequence is complete.
  static std::optional<int> CurrentMissionOf(MissionSettings& settings, const std::string& key);

 private:
  Qz::PointSystem::IQzPointSystemRequest& _request;
  MissionSettings& _settings;
};

}  // namespace zorbel::screens
