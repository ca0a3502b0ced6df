/*
 * Gives screen code a constant time, which changes only when a test assigns it.
 */
#pragma once
#include "pointsystem/screens/common/ps_clock.h"

namespace zorbel::screens::testing {

struct FixedClock : IPsClock {
  TimePoint now;
  explicit FixedClock(TimePoint t) : now(t) {}
  TimePoint Now() const override { return now; }
};

}  // namespace zorbel::screens::testing
