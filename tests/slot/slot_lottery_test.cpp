// The draw, the first-play guarantee and the angles the reels stop at.
#include <gtest/gtest.h>

#include "slot/reel_result_angles.h"
#include "slot/slot_lottery.h"
#include "slot_fixture.h"

namespace zorbel {
namespace {

using testing::slot::ScriptedRandom;
using testing::slot::SlotFixture;

// The draw is not measured against running sums. With rates 1, 2, 5 and 10 the bounds are the
// rates themselves: up to 1 is first, up to 2 second, up to 5 third, up to 10 fourth. A draw of 4
// is therefore third, where sums of 1, 3, 8 and 18 would also move 9.9 to another prize.
TEST(SlotLottery, ComparesTheDrawWithEachRateOnItsOwn) {
  SlotFixture f("{}", false);
  SlotLottery::SetRates(1, 2, 5, 10);  // the sheet's defaults
  // The remainder of 100 after the four rates: 100 - (1 + 2 + 5 + 10) = 82.
  EXPECT_FLOAT_EQ(SlotParameter::rateNone, 82);
  EXPECT_FLOAT_EQ(SlotParameter::GetSumValue(), 100);
  struct Case {
    float r;
    LotteryResult expected;
  };
  for (const Case& c : {Case{0.0f, LotteryResult::FirstPrize}, Case{1.0f, LotteryResult::FirstPrize},
                        Case{1.5f, LotteryResult::SecondPrize}, Case{2.0f, LotteryResult::SecondPrize},
                        Case{4.0f, LotteryResult::ThirdPrize}, Case{9.9f, LotteryResult::FourthPrize},
                        Case{10.0f, LotteryResult::FourthPrize}, Case{10.1f, LotteryResult::NoPrize},
                        Case{100.0f, LotteryResult::NoPrize}}) {
    EXPECT_EQ(SlotLottery::Compare(c.r), c.expected) << "r = " << c.r;
  }
}

TEST(SlotLottery, FirstPlayGuaranteeTurnsAnyPrizeIntoTheFourthAndEnds) {
  SlotFixture f("{}", false);
  SlotLottery::SetRates(1, 2, 5, 10);
  ScriptedRandom random;
  random.values = {0.5f, 0.5f};  // first prizes
  // The guarantee replaces a better prize too, and giving it clears the first-day flag, so the
  // same 0.5 counts in full on the next draw.
  EXPECT_EQ(SlotLottery::Draw(random, 1), LotteryResult::FourthPrize);
  EXPECT_FALSE(SlotUtil::IsFirstDaySlot());
  EXPECT_EQ(SlotLottery::Draw(random, 1), LotteryResult::FirstPrize) << "the guarantee is over";
}

TEST(SlotLottery, FirstPlayGuaranteeCountsLossesUpToTheSetting) {
  struct Case {
    int firstLottery;
    std::vector<LotteryResult> plays;
  };
  const auto L = LotteryResult::NoPrize, W = LotteryResult::FourthPrize;
  for (const Case& c : {Case{1, {W, L, L}}, Case{3, {L, L, W, L}}}) {
    // Each case uses up the first-day flag, so the next one needs a fresh fixture.
    SlotFixture f("{}", false);
    SlotLottery::SetRates(1, 2, 5, 10);
    ScriptedRandom random;
    random.values = {50.0f};  // every draw a loss
    std::vector<LotteryResult> got;
    // With a setting of 3, two losses stand, the third draw is forced to the fourth prize, and the
    // fourth draw is an ordinary loss again.
    for (std::size_t i = 0; i < c.plays.size(); ++i) got.push_back(SlotLottery::Draw(random, c.firstLottery));
    EXPECT_EQ(got, c.plays) << "first_lottery " << c.firstLottery;
    EXPECT_FALSE(SlotUtil::IsFirstDaySlot());
  }
}

TEST(ReelResultAngles, PrizesStopOnTheirSymbolAndLossesNeverShowThreeEqual) {
  ScriptedRandom random;
  using A = ReelResultAngles::Angles;
  EXPECT_EQ(ReelResultAngles::For(LotteryResult::FirstPrize, random), (A{-10, -10, -10}));
  EXPECT_EQ(ReelResultAngles::For(LotteryResult::SecondPrize, random), (A{-100, -100, -100}));
  EXPECT_EQ(ReelResultAngles::For(LotteryResult::ThirdPrize, random), (A{-145, -145, -145}));
  EXPECT_EQ(ReelResultAngles::For(LotteryResult::FourthPrize, random), (A{-55, -55, -55}));
  // Picks index the four prize angles in the order -10, -100, -145, -55.
  EXPECT_EQ(ReelResultAngles::Loss(3, 3, 3), (A{-55, -55, -100}));
  // Three equal picks move the last reel on by -45: -145 becomes -190, as -55 became -100 above.
  EXPECT_EQ(ReelResultAngles::Loss(2, 2, 2), (A{-145, -145, -190}));
  EXPECT_EQ(ReelResultAngles::Loss(0, 0, 1), (A{-10, -10, -100})) << "two equal symbols stay";
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b) {
      for (int c = 0; c < 4; ++c) {
        A angles = ReelResultAngles::Loss(a, b, c);
        EXPECT_FALSE(angles[0] == angles[1] && angles[1] == angles[2]) << a << b << c;
      }
    }
  }
  // One index per reel, the same picks as Loss(3, 3, 3), so the random loss must give the same
  // angles.
  random.indexes = {3, 3, 3};
  EXPECT_EQ(ReelResultAngles::For(LotteryResult::NoPrize, random), (A{-55, -55, -100}));
}

}  // namespace
}  // namespace zorbel
