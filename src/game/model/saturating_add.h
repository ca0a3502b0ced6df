#pragma once
// Sums of stored counters: a value read back from the key-value store may be
// anything an int holds, so adding to it stops at the int's ends instead of
// overflowing.
#include <limits>

namespace zorbel {

constexpr int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace zorbel
