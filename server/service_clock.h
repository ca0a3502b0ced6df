#pragma once
// The server's notion of "now" and how times are written in answers. Times are
// seconds since the Unix epoch; answers show them in the server's local time as
// "yyyy/MM/dd HH:mm:ss". Mission cycles start at local midnight (daily), local
// Monday midnight (weekly) and the first of the month (monthly).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel::server {

class ServiceClock {
 public:
  // now: seconds since the epoch; empty uses the system clock. offset_seconds
  // moves that clock ahead (or back, when negative), so that the mission
  // cycles and point expiry of a later day can be tried without touching the
  // machine's time.
  explicit ServiceClock(std::function<std::int64_t()> now = {}, std::int64_t offset_seconds = 0);

  std::int64_t Now() const;
  static std::string Format(std::int64_t seconds);
  // Format of a time that may be absent ("" when absent).
  static std::string Format(std::optional<std::int64_t> seconds);
  // Parses "yyyy/MM/dd HH:mm:ss" or "yyyy/MM/dd" (local time); nullopt on a bad text.
  static std::optional<std::int64_t> Parse(std::string_view text);
  // Start of the cycle that contains t for "daily", "weekly", "monthly"; nullopt
  // for cycle types without a period ("total" counts since the beginning).
  static std::optional<std::int64_t> CycleStart(std::string_view cycle_type, std::int64_t t);

 private:
  std::function<std::int64_t()> now_;
  std::int64_t offset_seconds_ = 0;
};

}  // namespace zorbel::server
