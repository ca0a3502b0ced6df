#pragma once
// The unlock timer of a mission, kept in the key-value store as text.
//
// Timer key: taskKey + "UnlockTimer" + today's local date "yyyy/MM/dd"; its
// value is the unlock moment in LocalTime's packed form, "" for no timer.
// Set-date key: taskKey + "SetDate"; the local midnight of the day the timer
// was set, in the same form. A timer set on one day is not seen on the next.
#include <optional>
#include <string>

#include "shared/time/i_local_clock.h"

namespace zorbel {

class MissionUnlockTimer {
 public:
  using TimePoint = ILocalClock::TimePoint;

  static std::string TimerKey(const std::string& taskKey, TimePoint now);
  static std::string SetDateKey(const std::string& taskKey) { return taskKey + "SetDate"; }

  // Today's unlock moment, if a timer is set today.
  static std::optional<TimePoint> GetUnlockTime(const std::string& taskKey, const ILocalClock& clock);
  // The day the timer was last set (its local midnight), if any.
  static std::optional<TimePoint> GetSetDate(const std::string& taskKey);

  // Writes today's unlock moment and the set date, then saves the store.
  static void SetTimer(const std::string& taskKey, TimePoint unlockAt, const ILocalClock& clock);
  // Writes today's unlock moment only (an unlock "now"), then saves the store.
  static void SetUnlockTime(const std::string& taskKey, TimePoint unlockAt, const ILocalClock& clock);
  // Today's timer back to "no timer".
  static void ClearToday(const std::string& taskKey, const ILocalClock& clock);

  // Whole seconds until today's unlock moment, truncated toward zero and at
  // least 0; -1 when no timer is set today (or its value is unreadable).
  static int RemainSec(const std::string& taskKey, const ILocalClock& clock);
};

}  // namespace zorbel
