#pragma once
// "Now" as the point system sees it: the wall clock, read through an interface
// so that day keys, unlock timers and the daily rollover can be driven by a
// manual clock in tests.
#include <chrono>

#include "kit/time/wall_clock.h"

namespace zorbel {

class ILocalClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  virtual ~ILocalClock() = default;
  // The current instant; local dates are derived from it with the device's
  // time zone (see LocalTime).
  virtual TimePoint Now() const = 0;
};

// The device's wall clock.
class SystemLocalClock : public ILocalClock {
 public:
  TimePoint Now() const override { return kit::WallClock::Now(); }
};

}  // namespace zorbel
