/*
 * Checks the chain of balls built by a drag: which balls may join it, how it is cut back, and
 * which level each link would merge to. Each case offers the balls of a fresh puzzle to TryAddList
 * in order, so no chain carries over from the case before. The result is then read from the
 * chain's count, its last entry or its advance levels.
 */
#include <gtest/gtest.h>

#include "puzzle_fixture.h"

namespace zorbel {
namespace {

using testing::Puzzle;

// A refused ball leaves no entry, so the result can be shorter than the input; the table test
// compares the sizes for that reason.
std::vector<int> AdvanceLevels(Puzzle& p, const std::vector<int>& levels) {
  auto& model = p.installer.GetBallConnectModel();
  for (auto* ball : p.AddRow(levels)) model.TryAddList(ball->uuid, true);
  std::vector<int> out;
  for (const auto& entry : model.GetConnectList()) out.push_back(entry.AdvanceLevel);
  model.ClearList();
  return out;
}

// A run of 3s ends at 4 with two balls, at 5 with three or four, at 6 with five and at 7 with
// nine, so later levels need ever longer runs. A single ball keeps its own level.
TEST(BallConnectModel, AdvanceLevelFollowsRunLengthsAndRises) {
  struct Case {
    std::vector<int> chain;
    int last;
  } cases[] = {
      {{3, 3}, 4},    {{3, 3, 3}, 5},    {{3, 3, 3, 3}, 5}, {{3, 3, 3, 3, 3}, 6},
      {{3, 3, 4}, 5}, {{3, 3, 4, 4}, 6}, {{3, 3, 4, 5}, 6}, {{3, 3, 3, 3, 3, 3, 3, 3, 3}, 7},
      {{7}, 7},
  };
  for (const auto& c : cases) {
    Puzzle p;
    auto levels = AdvanceLevels(p, c.chain);
    ASSERT_EQ(levels.size(), c.chain.size());
    EXPECT_EQ(levels.back(), c.last) << ::testing::PrintToString(c.chain);
  }
  Puzzle p;
  EXPECT_EQ(AdvanceLevels(p, {5, 5, 5}), (std::vector<int>{5, 6, 7}));
}

TEST(BallConnectModel, ChainRuleAcceptsEqualThenOneHigherOnly) {
  struct Case {
    std::vector<int> chain;  // offered in order, all in range
    std::size_t accepted;    // chain length afterwards
  } cases[] = {
      {{4, 4, 5}, 3},                           // climbing after two equal balls
      {{4, 4, 5, 6}, 4},    {{4, 4, 5, 7}, 3},  // a jump of two
      {{5, 6}, 1},                              // climbing from a single ball
      {{5, 4}, 1},                              // falling
      {{2, 2, 2, 3, 3}, 5},
  };
  for (const auto& c : cases) {
    Puzzle p;
    auto& model = p.installer.GetBallConnectModel();
    for (auto* ball : p.AddRow(c.chain)) model.TryAddList(ball->uuid, true);
    EXPECT_EQ(model.Count(), c.accepted) << ::testing::PrintToString(c.chain);
  }
}

TEST(BallConnectModel, RefusesEmptyUnknownAndOutOfRangeBalls) {
  Puzzle p;
  auto& model = p.installer.GetBallConnectModel();
  auto row = p.AddRow({2, 2});
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(model.TryAddList("", true));
  EXPECT_FALSE(model.TryAddList("no-such-ball", true));
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(model.TryAddList(row[0]->uuid, false));  // the first ball needs no range
  // Both balls are level 2, so only the range flag can be the reason for this refusal.
  EXPECT_FALSE(model.TryAddList(row[1]->uuid, false));
  EXPECT_EQ(model.Count(), 1u);
}

TEST(BallConnectModel, TouchingAnEarlierBallCutsTheChainBackToIt) {
  Puzzle p;
  auto& model = p.installer.GetBallConnectModel();
  auto row = p.AddRow({1, 1, 1, 1, 1});
  for (auto* ball : row) model.TryAddList(ball->uuid, true);
  EXPECT_FALSE(model.TryAddList(row[4]->uuid, true));  // the last ball: no change
  EXPECT_EQ(model.Count(), 5u);
  // False here does not mean an unchanged chain: the touched ball is already in it, so nothing is
  // added, but the three balls after it are dropped.
  EXPECT_FALSE(model.TryAddList(row[1]->uuid, true));
  EXPECT_EQ(model.Count(), 2u);
  EXPECT_EQ(model.Last()->Uuid(), row[1]->uuid);
}

}  // namespace
}  // namespace zorbel
