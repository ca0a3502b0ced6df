#pragma once
// Local-time helpers of the game: the day key "yyyy/MM/dd" (mission timers, the
// daily rollover, the slot's daily counters, the screens' dates) and the
// packed 64-bit date-time form the unlock timer is stored in.
//
// Packed form (local kind): bit 63 set as the local-time marker, bits 0..61
// the instant in UTC as 100-nanosecond ticks since 0001-01-01 00:00:00 (a
// negative tick count has 2^62 added first). Reading it back yields the same
// instant, hence the same local wall time.
#include <cstdint>
#include <optional>
#include <string>

#include "shared/time/i_local_clock.h"

namespace zorbel {

class LocalTime {
 public:
  using TimePoint = ILocalClock::TimePoint;

  // "2024/05/01" for any instant of that local day.
  static std::string DateText(TimePoint t);
  // "2024/05/01 13:07" in local time.
  static std::string DateMinuteText(TimePoint t);
  // Local midnight that starts the day of `t`.
  static TimePoint Midnight(TimePoint t);
  // The instant of a local wall time (month 1..12); for tests and tools.
  static TimePoint FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static std::int64_t ToBinary(TimePoint t);
  // Accepts the local kind above, the UTC kind (bit 62) and the unmarked kind
  // (ticks of local wall time). nullopt for text that is not such a number.
  static std::optional<TimePoint> FromBinary(std::int64_t packed);
  static std::optional<TimePoint> ParseBinaryText(const std::string& text);
};

}  // namespace zorbel
