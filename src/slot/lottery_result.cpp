/*
 * Turns a lottery result into a string literal, so callers need not free or copy it; a value
 * outside the enum gives "Unknown".
 */
#include "slot/lottery_result.h"

namespace zorbel {

const char* LotteryResultName(LotteryResult result) {
  switch (result) {
    case LotteryResult::FirstPrize:
      return "FirstPrize";
    case LotteryResult::SecondPrize:
      return "SecondPrize";
    case LotteryResult::ThirdPrize:
      return "ThirdPrize";
    case LotteryResult::FourthPrize:
      return "FourthPrize";
    case LotteryResult::NoPrize:
      return "NoPrize";
  }
  return "Unknown";
}

}  // namespace zorbel
