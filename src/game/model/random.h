#pragma once
// Seedable pseudo-random draws (Mersenne Twister). The same seed gives the
// same sequence on every run of the same build.
#include <cstdint>
#include <random>

#include "game/model/i_random.h"

namespace zorbel {

class Random : public IRandom {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  // Seeded from the system's entropy source.
  Random();

  int Range(int min, int max_exclusive) override;
  float Range(float min, float max) override;

 private:
  std::mt19937 engine_;
};

}  // namespace zorbel
