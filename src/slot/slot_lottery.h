#pragma once
// The draw of one play. A value r in [0, GetSumValue()] is compared with each
// weight of SlotParameter on its own, first prize first (not with running
// sums): with weights 1, 2, 5, 10 and 82 the chances are 1, 1, 3, 5 and 90 %.
//
// While the first-play guarantee holds, a drawn prize of any rank becomes a
// fourth prize and ends the guarantee; a loss ends it with a fourth prize
// when it is the `firstSlotPrizeCount`-th losing play, and is otherwise
// counted and stays a loss.
#include "slot/i_slot_random.h"
#include "slot/lottery_result.h"

namespace zorbel {

class SlotLottery {
 public:
  // The result for a drawn value, by the weights of SlotParameter.
  static LotteryResult Compare(float r);
  // `drawn` after the first-play guarantee (reads and updates SlotUtil).
  static LotteryResult ApplyFirstPlayGuarantee(LotteryResult drawn, int firstSlotPrizeCount);
  // Both, on a value from `random`.
  static LotteryResult Draw(ISlotRandom& random, int firstSlotPrizeCount);
  // The weights of the settings sheet; the loss takes what is left of 100.
  static void SetRates(float first, float second, float third, float fourth);
};

}  // namespace zorbel
