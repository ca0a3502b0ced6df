#pragma once
// ISlotRandom on a Mersenne twister, seeded by the run's seed or at random.
#include <cstdint>
#include <optional>
#include <random>

#include "slot/i_slot_random.h"

namespace zorbel {

class SlotRandom : public ISlotRandom {
 public:
  explicit SlotRandom(std::optional<std::uint64_t> seed);
  float Value(float max) override;
  int Index(int count) override;

 private:
  std::mt19937 _engine;
};

}  // namespace zorbel
