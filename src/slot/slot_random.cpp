/*
 * Draws floats and indices from one engine, so each draw moves the sequence on for the next; a
 * given seed counts only by its low 32 bits.
 */
#include "slot/slot_random.h"

namespace zorbel {

SlotRandom::SlotRandom(std::optional<std::uint64_t> seed)
    : _engine(seed ? static_cast<std::mt19937::result_type>(*seed) : std::random_device{}()) {}

float SlotRandom::Value(float max) {
  // Written as a negated test so that NaN is caught along with zero and negatives.
  if (!(max > 0)) return 0;
  return std::uniform_real_distribution<float>(0.0f, max)(_engine);
}

int SlotRandom::Index(int count) {
  if (count < 1) return 0;
  // The distribution includes both ends, hence the minus one: a count of 3 gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(0, count - 1)(_engine);
}

}  // namespace zorbel
