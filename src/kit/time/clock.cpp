/*
 * Advances real and scaled time together by one frame; a negative step counts as zero but still
 * adds a frame.
 */
#include "kit/time/clock.h"

namespace kit {

void Clock::Advance(double real_seconds) {
  if (real_seconds < 0) real_seconds = 0;
  real_delta_ = real_seconds;
  scaled_delta_ = real_seconds * time_scale_;
  real_time_ += real_delta_;
  scaled_time_ += scaled_delta_;
  ++frame_count_;
}

void Clock::Reset() { *this = Clock{}; }

Clock& Clock::Main() {
  static Clock clock;
  return clock;
}

}  // namespace kit
