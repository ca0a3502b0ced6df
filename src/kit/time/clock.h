#pragma once
// The engine's clock: real (unscaled) time and scaled game time with one
// global time scale. A time scale of 0 pauses scaled time only; real time and
// everything counting it (real-time waits, named timers) keeps running.
//
// In tests and headless runs the clock is virtual: the frame loop advances it
// by a fixed 1/60 s per frame, so every timed behaviour repeats to the frame.
#include <cstdint>

namespace kit {

class Clock {
 public:
  static constexpr double kFixedFrameSeconds = 1.0 / 60.0;

  // Moves time forward by one frame of `real_seconds` (>= 0).
  void Advance(double real_seconds);

  double RealTime() const { return real_time_; }  // seconds since start, unscaled
  double Time() const { return scaled_time_; }    // seconds since start, scaled
  float UnscaledDeltaTime() const { return static_cast<float>(real_delta_); }
  float DeltaTime() const { return static_cast<float>(scaled_delta_); }
  std::uint64_t FrameCount() const { return frame_count_; }

  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }

  void Reset();

  // The process-wide clock the frame loop drives.
  static Clock& Main();

 private:
  double real_time_ = 0;
  double scaled_time_ = 0;
  double real_delta_ = 0;
  double scaled_delta_ = 0;
  float time_scale_ = 1.0f;
  std::uint64_t frame_count_ = 0;
};

// Small tolerance for comparing accumulated frame times against deadlines, so
// that twelve frames of 1/60 s count as 0.2 s.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace kit
