/*
 * Picks the installed source or the system's clocks at each reading, so SetSource acts from the
 * next call.
 */
#include "kit/time/wall_clock.h"

namespace kit {

std::chrono::system_clock::time_point WallClock::Now() {
  return source_ ? source_->Now() : std::chrono::system_clock::now();
}

std::chrono::steady_clock::time_point WallClock::SteadyNow() {
  return source_ ? source_->SteadyNow() : std::chrono::steady_clock::now();
}

}  // namespace kit
