/*
 * Turns the counter operations into integer reads and writes on the save file and caches nothing
 * itself. A key's advance count and claimed count are separate entries, and each goal is stored
 * under its task key. Progress joins the two sides as advance count over goal, and HasCleared
 * compares that ratio with 1. Operations that change several entries go through one SaveInts call,
 * so the entries cannot get out of step on disk.
 */
#include "pointsystem/ingame/mission/mission_progress_repository.h"

#include <limits>

#include "shared/mission/mission_key.h"

namespace zorbel {
namespace {

// Counters saturate instead of wrapping into negatives.
int SaturatingAdd(int a, int b) {
  // The sum is formed in a wider type so that it cannot overflow before the checks: 2147483647 + 1
  // becomes 2147483648 here and is returned as 2147483647.
  long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

std::string MissionProgressRepository::CreateKey(const std::string& baseKey, int missionNumber) const {
  return baseKey + "_" + std::to_string(missionNumber);
}

void MissionProgressRepository::SetClearCondition(const std::string& taskKey, int value) {
  _saveFile.SaveInt(ClearConditionKey(taskKey), value);
}

void MissionProgressRepository::SaveAdvanceCount(const std::string& baseKey, int advance) {
  _saveFile.SaveInt(baseKey, SaturatingAdd(_saveFile.LoadInt(baseKey, 0), advance));
}

void MissionProgressRepository::ResetAdvance(const std::string& baseKey) { _saveFile.SaveInt(baseKey, 0); }

int MissionProgressRepository::GetAdvanceCount(const std::string& baseKey) { return _saveFile.LoadInt(baseKey, 0); }

float MissionProgressRepository::GetProgress(const std::string& baseKey, const std::string& taskKey) {
  // LoadInt stores the default of a name it does not know, so even this query can commit the file
  // once.
  int clear = _saveFile.LoadInt(ClearConditionKey(taskKey), 0);
  // A goal that is not positive has no finite ratio; such a row never clears
  // rather than paying out for nothing.
  if (clear <= 0) return 0.0f;
  // The ratio is not capped: with a goal of 12, a count of 3 gives 0.25 and a count of 15 gives
  // 1.25.
  return static_cast<float>(GetAdvanceCount(baseKey)) / static_cast<float>(clear);
}

bool MissionProgressRepository::HasCleared(const std::string& baseKey, const std::string& taskKey) {
  return GetProgress(baseKey, taskKey) >= 1.0f;
}

void MissionProgressRepository::ClaimMission(const std::string& baseKey) {
  int completed = SaturatingAdd(GetCompletedMissionCount(baseKey), 1);
  // Progress beyond the goal is not carried over: a count of 15 toward 12 goes to 0, not 3.
  _saveFile.SaveInts({{baseKey, 0}, {CompletedKey(baseKey), completed}});
}

void MissionProgressRepository::CompleteMission(const std::string& baseKey) {
  // Leaves the advance count as it is, unlike ClaimMission.
  _saveFile.SaveInt(CompletedKey(baseKey), SaturatingAdd(GetCompletedMissionCount(baseKey), 1));
}

int MissionProgressRepository::GetCompletedMissionCount(const std::string& baseKey) {
  return _saveFile.LoadInt(CompletedKey(baseKey), 0);
}

void MissionProgressRepository::ResetAllAdvance() {
  std::vector<std::pair<std::string, int>> values;
  // Only the listed keys are reset, and stored clear conditions stay.
  for (const char* key : MissionKey::All()) {
    values.emplace_back(key, 0);
    values.emplace_back(CompletedKey(key), 0);
  }
  _saveFile.SaveInts(values);
}

}  // namespace zorbel
