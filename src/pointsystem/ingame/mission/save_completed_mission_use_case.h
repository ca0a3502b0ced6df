#pragma once
// Saves a claim: the first row of the mission sheet with that number selects
// the key whose counter goes back to 0 and whose claimed count rises by 1, in
// one write. A number no row has changes nothing; see Execute for repeats.
#include "pointsystem/ingame/core/mission_data_map.h"
#include "pointsystem/ingame/mission/i_mission_progress_repository.h"

namespace zorbel {

class SaveCompletedMissionUseCase {
 public:
  // The map and repository must outlive the use case.
  SaveCompletedMissionUseCase(const MissionDataMap& missions, IMissionProgressRepository& repository)
      : _missions(missions), _repository(repository) {}

  // True when a row matched. A claim counts once: only the claim of the
  // key's current mission (the row at its claimed count) moves the key on,
  // so the same claim saved again (a claim settled after a lost answer, or
  // saved by two listeners) changes nothing more.
  bool Execute(int missionNumber) {
    for (const auto& [key, rows] : _missions.Entries()) {
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].MissionNumber != missionNumber) continue;
        if (_repository.GetCompletedMissionCount(key) == static_cast<int>(i)) _repository.ClaimMission(key);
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
