#pragma once
// Saves a claim: the first row of the mission sheet with that number selects
// the key whose counter goes back to 0 and whose claimed count rises by 1, in
// one write. A number no row has changes nothing.
#include "pointsystem/ingame/flow/mission_data_map.h"
#include "pointsystem/ingame/mission/i_mission_progress_repository.h"

namespace zorbel {

class SaveCompletedMissionUseCase {
 public:
  // The map and repository must outlive the use case.
  SaveCompletedMissionUseCase(const MissionDataMap& missions, IMissionProgressRepository& repository)
      : _missions(missions), _repository(repository) {}

  // True when a row matched.
  bool Execute(int missionNumber) {
    for (const auto& [key, rows] : _missions.Entries()) {
      for (const MissionData& row : rows) {
        if (row.MissionNumber != missionNumber) continue;
        _repository.ClaimMission(key);
        return true;
      }
    }
    return false;
  }

 private:
  const MissionDataMap& _missions;
  IMissionProgressRepository& _repository;
};

}  // namespace zorbel
