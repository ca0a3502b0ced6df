#pragma once
// The wall clock the screens read "now" from (replaceable in tests).
#include <chrono>

#include "kit/time/wall_clock.h"

namespace zorbel::screens {

class IPsClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  virtual ~IPsClock() = default;
  virtual TimePoint Now() const = 0;
};

class SystemPsClock : public IPsClock {
 public:
  TimePoint Now() const override { return kit::WallClock::Now(); }
};

// The device's wall clock: it holds nothing, so one constant serves the program.
inline constinit const SystemPsClock kSystemPsClock{};

}  // namespace zorbel::screens
