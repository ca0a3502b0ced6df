/*
 * Draws uniform integers and floats from one engine, so every successful draw advances the same
 * sequence.
 */
#include "game/model/random.h"

namespace zorbel {

Random::Random() : engine_(std::random_device{}()) {}

int Random::Range(int min, int max_exclusive) {
  // The distribution needs ordered bounds; an empty range returns min without using up a draw.
  // Range(3, 6) gives 3, 4 or 5.
  if (max_exclusive <= min) return min;
  std::uniform_int_distribution<int> dist(min, max_exclusive - 1);
  return dist(engine_);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> dist(min, max);
  return dist(engine_);
}

}  // namespace zorbel
