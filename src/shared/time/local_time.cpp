/*
 * Turns instants into local date texts and local midnights, and packs an instant into one 64-bit
 * number and back. Calendar work goes through the kit's local calendar, so results follow the
 * device's time zone. The packed form counts 100-nanosecond ticks since 0001-01-01 in its low 62
 * bits and marks the kind of time in the top two. ToBinary writes the local mark, while FromBinary
 * also reads the UTC mark and unmarked values.
 */
#include "shared/time/local_time.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "kit/time/local_calendar.h"

namespace zorbel {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01
constexpr std::uint64_t kLocalMarker = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kUtcMarker = 0x4000'0000'0000'0000ull;
constexpr std::int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFll;
// 2^62, one more than the largest tick count the mask can hold.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
constexpr std::int64_t kTicksPerDay = 864'000'000'000ll;

std::tm LocalTm(LocalTime::TimePoint t) { return kit::ToLocalCalendar(t); }

LocalTime::TimePoint FromTicks(std::int64_t utcTicks) {
  auto since_epoch = Ticks(utcTicks - kUnixEpochTicks);
  return LocalTime::TimePoint(std::chrono::duration_cast<std::chrono::system_clock::duration>(since_epoch));
}

}  // namespace

std::string LocalTime::DateText(TimePoint t) {
  std::tm tm = LocalTm(t);
  char buf[32];
  // std::tm counts years from 1900 and months from 0. Zero padding makes these texts sort in date
  // order for four-digit years.
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return buf;
}

std::string LocalTime::DateMinuteText(TimePoint t) {
  std::tm tm = LocalTm(t);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                tm.tm_min);
  return buf;
}

// Goes through the calendar date because a local day may last 23 or 25 hours when the clocks
// change.
LocalTime::TimePoint LocalTime::Midnight(TimePoint t) {
  std::tm tm = LocalTm(t);
  return FromLocal(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

LocalTime::TimePoint LocalTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
  return kit::FromLocalCalendar(year, month, day, hour, minute, second);
}

std::int64_t LocalTime::ToBinary(TimePoint t) {
  std::int64_t ticks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count() + kUnixEpochTicks;
  // A negative count is stored as 2^62 plus itself, so -1 becomes 2^62 - 1; FromBinary reverses
  // this.
  if (ticks < 0) ticks += kTicksCeiling;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks & kTicksMask) | kLocalMarker);
}

std::optional<LocalTime::TimePoint> LocalTime::FromBinary(std::int64_t packed) {
  const auto bits = static_cast<std::uint64_t>(packed);
  std::int64_t ticks = packed & kTicksMask;
  if (bits & kLocalMarker) {
    // Counts within one day of the ceiling are read as wrapped negatives: 2^62 - 1 becomes -1
    // again.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    return FromTicks(ticks);
  }
  if (bits & kUtcMarker) return FromTicks(ticks);
  // Unmarked: ticks of a local wall time; find the instant that shows it.
  TimePoint asUtc = FromTicks(ticks);
  std::tm tm{};
  std::time_t secs = std::chrono::system_clock::to_time_t(asUtc);
  gmtime_r(&secs, &tm);
  TimePoint local = FromLocal(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  // std::tm holds whole seconds only, so the fraction is added back here.
  return local + (asUtc - std::chrono::system_clock::from_time_t(secs));
}

std::optional<LocalTime::TimePoint> LocalTime::ParseBinaryText(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be one number: "12x", a leading blank or a value beyond 64 bits gives
  // nullopt.
  if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
  return FromBinary(value);
}

}  // namespace zorbel
