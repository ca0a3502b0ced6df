#pragma once
// A sound held in memory: mono float samples in -1..1 at a sample rate.
// Clips are shared read-only between the game and the mixer (shared_ptr to
// const), so a clip lives as long as anything still plays it.
#include <cstddef>
#include <vector>

namespace kit {

struct AudioClip {
  int sample_rate = 44100;     // samples per second
  std::vector<float> samples;  // mono, -1..1
  float DurationSeconds() const {
    return sample_rate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sample_rate) : 0.0f;
  }
};

}  // namespace kit
