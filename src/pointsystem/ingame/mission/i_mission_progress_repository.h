#pragma once
// The persistent mission counters: per mission key its advance count and the
// number of its missions claimed, per mission its clear condition.
#include <string>

namespace zorbel {

class IMissionProgressRepository {
 public:
  virtual ~IMissionProgressRepository() = default;
  // baseKey + "_" + missionNumber, e.g. "merge_ball_12".
  virtual std::string CreateKey(const std::string& baseKey, int missionNumber) const = 0;
  virtual void SetClearCondition(const std::string& taskKey, int value) = 0;
  // Adds `advance` to the key's count.
  virtual void SaveAdvanceCount(const std::string& baseKey, int advance) = 0;
  virtual void ResetAdvance(const std::string& baseKey) = 0;
  virtual int GetAdvanceCount(const std::string& baseKey) = 0;
  // Count / clear condition; 0 when the clear condition is not positive.
  virtual float GetProgress(const std::string& baseKey, const std::string& taskKey) = 0;
  virtual bool HasCleared(const std::string& baseKey, const std::string& taskKey) = 0;
  // A claim: the key's count back to 0 and its claimed count up by 1, in one write.
  virtual void ClaimMission(const std::string& baseKey) = 0;
  // Adds 1 to the key's claimed count.
  virtual void CompleteMission(const std::string& baseKey) = 0;
  virtual int GetCompletedMissionCount(const std::string& baseKey) = 0;
  // Every mission key's count and claimed count back to 0, in one write.
  virtual void ResetAllAdvance() = 0;
};

}  // namespace zorbel
