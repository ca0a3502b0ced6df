/*
 * Ties one mission on show to its stored counter and unlock timer. Initialize builds the task key
 * that the progress and timer calls use, so it has to run before them. The count belongs to the
 * base key, the clear condition and timer to the task key. Progress and remaining time are read
 * again on each call.
 */
#include "pointsystem/ingame/mission/base_mission_progress_data.h"

#include "shared/time/local_time.h"
#include "pointsystem/ingame/mission/mission_unlock_timer.h"
#include "shared/config/config_manager.h"

namespace zorbel {

void BaseMissionProgressData::Initialize(const std::string& baseKey, int missionId, int missionNumber,
                                         int clearCondition, int optionValue, bool needTimer) {
  _taskKey = _repository.CreateKey(baseKey, missionNumber);
  _repository.SetClearCondition(_taskKey, clearCondition);
  _baseKey = baseKey;
  _missionId = missionId;
  _missionNumber = missionNumber;
  _clearCondition = clearCondition;
  _optionValue = optionValue;

  const auto now = _clock.Now();
  auto setDate = MissionUnlockTimer::GetSetDate(_taskKey);
  // Has to come before the RemainSec check: emptying today's entry makes RemainSec give -1, which
  // lets a new timer start.
  if (setDate && LocalTime::DateText(*setDate) != LocalTime::DateText(now)) {
    MissionUnlockTimer::ClearToday(_taskKey, _clock);
  }
  // A timer that ran out today gives 0, not -1, so showing the mission again that day does not
  // lock it again.
  if (RemainSec() == -1 && _config.GetUseMissionTimer() && needTimer) {
    MissionUnlockTimer::SetTimer(_taskKey, now + std::chrono::seconds(kUnlockSeconds), _clock);
  }
}

std::string BaseMissionProgressData::CreateTaskName(const std::string& baseStr) const {
  std::string text = baseStr;
  if (_clearCondition > 0) ReplaceAll(text, "v1", std::to_string(_clearCondition));
  if (_optionValue > 0) ReplaceAll(text, "v2", std::to_string(_optionValue));
  return text;
}

int BaseMissionProgressData::RemainSec() const { return MissionUnlockTimer::RemainSec(_taskKey, _clock); }

// Both -1 (no timer) and 0 (run out) count as unlocked.
bool BaseMissionProgressData::HasCleared() const { return GetProgress() >= 1.0f && RemainSec() <= 0; }

float BaseMissionProgressData::GetProgress() const { return _repository.GetProgress(_baseKey, _taskKey); }

void BaseMissionProgressData::ForceUnlock() { MissionUnlockTimer::SetUnlockTime(_taskKey, _clock.Now(), _clock); }

void BaseMissionProgressData::ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  // The search resumes after the inserted text, so a replacement that contains `from` cannot loop
  // forever.
  for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
    text.replace(pos, from.size(), to);
  }
}

}  // namespace zorbel
