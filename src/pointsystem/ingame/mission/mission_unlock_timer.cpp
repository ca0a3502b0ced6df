/*
 * Keeps each mission's unlock moment under a name that holds the current local date, so reads and
 * writes use the entry of the day the clock gives. SetTimer also records the set date, which the
 * progress record compares with today before it starts a new timer. The setters and ClearToday
 * save the store before they return.
 */
#include "pointsystem/ingame/mission/mission_unlock_timer.h"
#include "kit/log/log.h"

#include <cstdio>
#include <limits>

#include "kit/prefs/player_prefs.h"
#include "shared/time/local_time.h"

namespace zorbel {
namespace {

void Save() {
  // A failed save is only logged; the callers get no sign of it.
  if (!kit::PlayerPrefs::Save()) kit::log::Error("mission unlock timer: the store could not be saved");
}

}  // namespace

std::string MissionUnlockTimer::TimerKey(const std::string& taskKey, TimePoint now) {
  return taskKey + "UnlockTimer" + LocalTime::DateText(now);
}

std::optional<MissionUnlockTimer::TimePoint> MissionUnlockTimer::GetUnlockTime(const std::string& taskKey,
                                                                               const ILocalClock& clock) {
  std::string text = kit::PlayerPrefs::GetString(TimerKey(taskKey, clock.Now()), "");
  // Covers both an entry never written and one emptied by ClearToday.
  if (text.empty()) return std::nullopt;
  return LocalTime::ParseBinaryText(text);
}

std::optional<MissionUnlockTimer::TimePoint> MissionUnlockTimer::GetSetDate(const std::string& taskKey) {
  std::string text = kit::PlayerPrefs::GetString(SetDateKey(taskKey), "");
  if (text.empty()) return std::nullopt;
  return LocalTime::ParseBinaryText(text);
}

void MissionUnlockTimer::SetTimer(const std::string& taskKey, TimePoint unlockAt, const ILocalClock& clock) {
  TimePoint now = clock.Now();
  kit::PlayerPrefs::SetString(TimerKey(taskKey, now), std::to_string(LocalTime::ToBinary(unlockAt)));
  // Midnight drops the time of day, so the stored value marks only the day.
  kit::PlayerPrefs::SetString(SetDateKey(taskKey), std::to_string(LocalTime::ToBinary(LocalTime::Midnight(now))));
  Save();
}

void MissionUnlockTimer::SetUnlockTime(const std::string& taskKey, TimePoint unlockAt, const ILocalClock& clock) {
  // The set date stays as it was. With `unlockAt` equal to now, RemainSec then gives 0 instead of
  // -1, so the mission counts as unlocked but still as having a timer.
  kit::PlayerPrefs::SetString(TimerKey(taskKey, clock.Now()), std::to_string(LocalTime::ToBinary(unlockAt)));
  Save();
}

void MissionUnlockTimer::ClearToday(const std::string& taskKey, const ILocalClock& clock) {
  kit::PlayerPrefs::SetString(TimerKey(taskKey, clock.Now()), "");
  Save();
}

int MissionUnlockTimer::RemainSec(const std::string& taskKey, const ILocalClock& clock) {
  auto unlockAt = GetUnlockTime(taskKey, clock);
  if (!unlockAt) return -1;
  // The cast drops fractions: 0.9 s left becomes 0, which already counts as unlocked.
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*unlockAt - clock.Now()).count();
  if (seconds <= 0) return 0;
  // Capped before the cast, since a far unlock moment may not fit in an int.
  if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(seconds);
}

}  // namespace zorbel
