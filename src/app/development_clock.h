#pragma once
// The point system's wall clock for this run: the device's clock, moved by
// --clock-offset-hours in development builds so that a developer (or an
// end-to-end test) can start the game "tomorrow" without touching the
// machine's time. Release builds always read the device's clock.
#include <chrono>

#include "kit/time/wall_clock.h"
#include "shared/time/i_local_clock.h"

namespace zorbel {

class DevelopmentClock : public ILocalClock {
 public:
  explicit DevelopmentClock(std::chrono::hours offset = std::chrono::hours{0}) : _offset(offset) {}
  TimePoint Now() const override { return kit::WallClock::Now() + _offset; }
  std::chrono::hours Offset() const { return _offset; }

  // The run's clock: the offset of the run's context when the build is a
  // development build, none otherwise. Lives for the run.
  static const DevelopmentClock& ForRun();

 private:
  std::chrono::hours _offset;
};

}  // namespace zorbel
