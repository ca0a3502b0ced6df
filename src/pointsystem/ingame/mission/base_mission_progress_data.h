#pragma once
// The progress record of the mission on show for one mission key: its goal,
// ids and unlock timer, over the key's persistent counter.
//
// Made by the mission list for each row it shows and valid until the list is
// rebuilt. The repository, clock and settings given must outlive it.
#include <string>

#include "shared/time/i_local_clock.h"
#include "pointsystem/ingame/mission/i_mission_progress_repository.h"

namespace zorbel {

class ConfigManager;

class BaseMissionProgressData {
 public:
  // Seconds a later mission of a key stays locked after it is first shown on a day.
  static constexpr int kUnlockSeconds = 3 * 60 * 60;

  BaseMissionProgressData(IMissionProgressRepository& repository, const ILocalClock& clock, const ConfigManager& config)
      : _repository(repository), _clock(clock), _config(config) {}
  virtual ~BaseMissionProgressData() = default;

  // Writes the clear condition, keeps the values, and, when `needTimer` and the
  // "use_mission_timer" setting allow, locks the mission for kUnlockSeconds
  // unless a timer was already set today.
  virtual void Initialize(const std::string& baseKey, int missionId, int missionNumber, int clearCondition,
                          int optionValue, bool needTimer);
  // The row's display text with "v1" (goal) and "v2" (option) filled in.
  virtual std::string CreateTaskName(const std::string& baseStr) const;

  const std::string& BaseKey() const { return _baseKey; }
  const std::string& TaskKey() const { return _taskKey; }
  int ClearCondition() const { return _clearCondition; }
  int MissionId() const { return _missionId; }
  int MissionNumber() const { return _missionNumber; }
  int OptionValue() const { return _optionValue; }

  int AdvanceCount() const { return _repository.GetAdvanceCount(_baseKey); }
  // Seconds left on today's unlock timer; -1 when none is set.
  int RemainSec() const;
  bool IsLocked() const { return RemainSec() > 0; }
  bool HasCleared() const;

  // Adds to the key's counter whether or not the mission is locked.
  void Advance(int add) { _repository.SaveAdvanceCount(_baseKey, add); }
  float GetProgress() const;
  // Unlocks at once for the rest of the day (after a rewarded video).
  void ForceUnlock();

 protected:
  static void ReplaceAll(std::string& text, const std::string& from, const std::string& to);

  IMissionProgressRepository& _repository;
  const ILocalClock& _clock;
  const ConfigManager& _config;
  std::string _baseKey;
  std::string _taskKey;
  int _clearCondition = 0;
  int _optionValue = 0;
  int _missionId = 0;
  int _missionNumber = 0;
};

}  // namespace zorbel
