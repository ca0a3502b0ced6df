/*
 * Maps a lottery result to its popup points with a switch over the enum; a value outside the enum
 * also gives 0.
 */
#include "slot/lottery_point.h"

namespace zorbel {

int LotteryPoint::GetPoint(LotteryResult result) {
  switch (result) {
    case LotteryResult::FirstPrize:
      return FIRST_PRIZE_POINT;
    case LotteryResult::SecondPrize:
      return SECOND_PRIZE_POINT;
    case LotteryResult::ThirdPrize:
      return THIRD_PRIZE_POINT;
    case LotteryResult::FourthPrize:
      return FOURTH_PRIZE_POINT;
    case LotteryResult::NoPrize:
      return 0;
  }
  return 0;
}

}  // namespace zorbel
