#pragma once
// The angles (degrees about each reel's X axis) the three reels stop at for
// a result. A prize stops all three on its symbol; a loss picks each reel's
// angle among the four prize angles and, should all three agree, lowers the
// third by 45 degrees onto the next symbol, so a loss never shows three equal
// symbols.
#include <array>

#include "slot/i_slot_random.h"
#include "slot/lottery_result.h"

namespace zorbel {

struct ReelResultAngles {
  static constexpr int kReelCount = 3;
  using Angles = std::array<int, kReelCount>;

  static constexpr int kFirstPrizeAngle = -10;
  static constexpr int kSecondPrizeAngle = -100;
  static constexpr int kThirdPrizeAngle = -145;
  static constexpr int kFourthPrizeAngle = -55;
  static constexpr int kLossStep = 45;

  // The prize's angle; 0 for NoPrize.
  static int PrizeAngle(LotteryResult result);
  // A loss's angles from three picks (indexes into the four prize angles).
  static Angles Loss(int pick1, int pick2, int pick3);
  static Angles For(LotteryResult result, ISlotRandom& random);
};

}  // namespace zorbel
