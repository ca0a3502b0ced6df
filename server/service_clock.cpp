/*
 * Converts between epoch seconds and local calendar time through the C library, so every result
 * follows the process's time zone. Now alone reads the object's clock and offset; the other
 * methods are static and work on the time they are given, so a caller who wants the offset applied
 * must pass in Now's result.
 */
#include "server/service_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace zorbel::server {

namespace {

std::tm LocalTime(std::int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  localtime_r(&t, &parts);
  return parts;
}

std::int64_t FromLocal(std::tm parts) {
  // Lets mktime work out daylight saving for the date itself; a flag kept from LocalTime could put
  // a cycle start an hour off when the clocks changed in between.
  parts.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&parts));
}

}  // namespace

ServiceClock::ServiceClock(std::function<std::int64_t()> now, std::int64_t offset_seconds)
    : now_(std::move(now)), offset_seconds_(offset_seconds) {}

std::int64_t ServiceClock::Now() const {
  std::int64_t base =
      now_ ? now_()
           : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                 .count();
  return base + offset_seconds_;
}

std::string ServiceClock::Format(std::int64_t seconds) {
  std::tm parts = LocalTime(seconds);
  char text[96];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
  return text;
}

std::string ServiceClock::Format(std::optional<std::int64_t> seconds) {
  return seconds ? Format(*seconds) : std::string();
}

std::optional<std::int64_t> ServiceClock::Parse(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::string copy(text);
  int fields = std::sscanf(copy.c_str(), "%4d/%2d/%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
  // A date alone fills three fields and leaves the time at midnight; "2024/05/06 07:08" fills five
  // and is refused.
  if (fields != 3 && fields != 6) return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) {
    return std::nullopt;
  }
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  return FromLocal(parts);
}

std::optional<std::int64_t> ServiceClock::CycleStart(std::string_view cycle_type, std::int64_t t) {
  std::tm parts = LocalTime(t);
  parts.tm_hour = 0;
  parts.tm_min = 0;
  parts.tm_sec = 0;
  if (cycle_type == "daily") return FromLocal(parts);
  if (cycle_type == "weekly") {
    // tm_wday counts from Sunday as 0: Monday gives (1 + 6) % 7 = 0 days back, Sunday (0 + 6) % 7
    // = 6.
    int since_monday = (parts.tm_wday + 6) % 7;
    // The day may fall below 1, which mktime carries into the month before: Wednesday 1 May less 2
    // is day -1, that is 29 April.
    parts.tm_mday -= since_monday;
    return FromLocal(parts);
  }
  if (cycle_type == "monthly") {
    parts.tm_mday = 1;
    return FromLocal(parts);
  }
  return std::nullopt;
}

}  // namespace zorbel::server
