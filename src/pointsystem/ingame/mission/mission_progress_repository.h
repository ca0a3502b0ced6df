#pragma once
// Mission counters kept in the mission save file (see IMissionProgressRepository
// for the operations; the store keys are the mission key, taskKey +
// "_ClearCondition" and mission key + "_CompletedMission").
#include "pointsystem/ingame/mission/i_mission_progress_repository.h"
#include "pointsystem/ingame/mission/mission_save_file.h"

namespace zorbel {

class MissionProgressRepository : public IMissionProgressRepository {
 public:
  // `saveFile` must outlive the repository.
  explicit MissionProgressRepository(MissionSaveFile& saveFile) : _saveFile(saveFile) {}

  std::string CreateKey(const std::string& baseKey, int missionNumber) const override;
  void SetClearCondition(const std::string& taskKey, int value) override;
  void SaveAdvanceCount(const std::string& baseKey, int advance) override;
  void ResetAdvance(const std::string& baseKey) override;
  int GetAdvanceCount(const std::string& baseKey) override;
  float GetProgress(const std::string& baseKey, const std::string& taskKey) override;
  bool HasCleared(const std::string& baseKey, const std::string& taskKey) override;
  void ClaimMission(const std::string& baseKey) override;
  void CompleteMission(const std::string& baseKey) override;
  int GetCompletedMissionCount(const std::string& baseKey) override;
  void ResetAllAdvance() override;

  static std::string ClearConditionKey(const std::string& taskKey) { return taskKey + "_ClearCondition"; }
  static std::string CompletedKey(const std::string& baseKey) { return baseKey + "_CompletedMission"; }

 private:
  MissionSaveFile& _saveFile;
};

}  // namespace zorbel
