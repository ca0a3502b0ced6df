#pragma once
// The points each prize shows in the result popup. What the player is paid
// is the server mission's reward; these only make the popup's text.
#include "slot/lottery_result.h"

namespace zorbel {

struct LotteryPoint {
  static constexpr int FIRST_PRIZE_POINT = 50;
  static constexpr int SECOND_PRIZE_POINT = 10;
  static constexpr int THIRD_PRIZE_POINT = 5;
  static constexpr int FOURTH_PRIZE_POINT = 1;

  // 0 for NoPrize.
  static int GetPoint(LotteryResult result);
};

}  // namespace zorbel
