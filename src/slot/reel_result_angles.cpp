/*
 * Turns a lottery result into three stop angles. For gives all reels the prize's angle, or draws
 * three indexes for a loss and lets Loss break up a triple.
 */
#include "slot/reel_result_angles.h"

namespace zorbel {
namespace {

constexpr std::array<int, 4> kPrizeAngles{ReelResultAngles::kFirstPrizeAngle, ReelResultAngles::kSecondPrizeAngle,
                                          ReelResultAngles::kThirdPrizeAngle, ReelResultAngles::kFourthPrizeAngle};

// An index outside 0 to 3 falls back to the first prize's angle instead of reading past the array.
int PickAngle(int pick) { return kPrizeAngles[static_cast<std::size_t>(pick < 0 || pick > 3 ? 0 : pick)]; }

}  // namespace

int ReelResultAngles::PrizeAngle(LotteryResult result) {
  switch (result) {
    case LotteryResult::FirstPrize:
      return kFirstPrizeAngle;
    case LotteryResult::SecondPrize:
      return kSecondPrizeAngle;
    case LotteryResult::ThirdPrize:
      return kThirdPrizeAngle;
    case LotteryResult::FourthPrize:
      return kFourthPrizeAngle;
    case LotteryResult::NoPrize:
      return 0;
  }
  return 0;
}

ReelResultAngles::Angles ReelResultAngles::Loss(int pick1, int pick2, int pick3) {
  Angles angles{PickAngle(pick1), PickAngle(pick2), PickAngle(pick3)};
  // Picks 0, 0, 0 give -10, -10, -10 and become -10, -10, -55.
  if (angles[0] == angles[1] && angles[1] == angles[2]) angles[2] -= kLossStep;
  return angles;
}

ReelResultAngles::Angles ReelResultAngles::For(LotteryResult result, ISlotRandom& random) {
  if (result == LotteryResult::NoPrize) {
    // These initialisers run left to right, so a seeded source repeats its reels; as call
    // arguments their order would be unspecified.
    const int a = random.Index(4), b = random.Index(4), c = random.Index(4);
    return Loss(a, b, c);
  }
  const int angle = PrizeAngle(result);
  return {angle, angle, angle};
}

}  // namespace zorbel
