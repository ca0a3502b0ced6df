#pragma once
// The wall clock, as the game reads it: the calendar time (day keys, unlock
// timers, the daily rollover) and the monotonic time of the few waits that
// count real seconds on the machine's clock rather than frames.
//
// Every reading goes through here so that a recording can keep the readings
// and a replay can give them back (kit/replay). Without a source installed
// both read the system's clocks. Main thread only.
#include <chrono>

namespace kit {

class WallClockSource {
 public:
  virtual ~WallClockSource() = default;
  virtual std::chrono::system_clock::time_point Now() = 0;
  virtual std::chrono::steady_clock::time_point SteadyNow() = 0;
};

class WallClock {
 public:
  static std::chrono::system_clock::time_point Now();
  static std::chrono::steady_clock::time_point SteadyNow();
  // nullptr: the system's clocks again. The source outlives its use.
  static void SetSource(WallClockSource* source) { source_ = source; }

 private:
  inline static WallClockSource* source_ = nullptr;
};

}  // namespace kit
