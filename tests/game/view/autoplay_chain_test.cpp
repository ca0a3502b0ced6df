// The autoplayer's chain search over any levels a board may hold.
#include <gtest/gtest.h>

#include <climits>

#include "game/view/autoplay.h"

namespace zorbel {
namespace {

TEST(AutoplayChain, FollowsTheChainRuleAndMeetsLevelsAtTheIntEnds) {
  auto at = [](int level, float x) { return Autoplay::Ball{"b" + std::to_string(x), level, {x, 0, 0}}; };
  // 2, 2, 3 in a row: the whole row is a chain.
  EXPECT_EQ(Autoplay::FindChain({at(2, 0), at(2, 0.9f), at(3, 1.8f)}, 1.0f, 12), (std::vector<int>{0, 1, 2}));
  // Neighbours at the ends of int: no chain, and no overflow deciding so.
  EXPECT_TRUE(Autoplay::FindChain({at(INT_MIN, 0), at(INT_MAX, 0.9f), at(INT_MIN, 1.8f)}, 1.0f, 12).empty());
  EXPECT_EQ(Autoplay::FindChain({at(INT_MAX, 0), at(INT_MAX, 0.9f)}, 1.0f, 12).size(), 2u);
}

}  // namespace
}  // namespace zorbel
