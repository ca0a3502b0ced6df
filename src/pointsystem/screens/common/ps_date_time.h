#pragma once
// Date-time texts of the point service, read and written in local time.
// Accepted: "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss", the ISO form with
// "T", and a date alone (midnight); seconds may be left out.
#include <optional>
#include <string>

#include "pointsystem/screens/common/ps_clock.h"

namespace zorbel::screens {

class PsDateTime {
 public:
  using TimePoint = IPsClock::TimePoint;

  static std::optional<TimePoint> Parse(const std::string& text);
  // The instant of a local wall time (month 1..12).
  static TimePoint FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // "2024/03/05".
  static std::string DateText(TimePoint t);
  // "2024/05/01 09:05:00".
  static std::string DateTimeText(TimePoint t);
  static TimePoint AddDays(TimePoint t, int days) { return t + std::chrono::hours(24) * days; }
};

}  // namespace zorbel::screens
