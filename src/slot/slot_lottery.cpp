/*
 * Turns a random value into a prize by comparing it with the weights in SlotParameter, then lets
 * the first-play guarantee replace the outcome. SetRates has to fill the weights before a draw
 * that should follow the configured odds.
 */
#include "slot/slot_lottery.h"

#include "slot/slot_parameter.h"
#include "slot/slot_util.h"

namespace zorbel {

LotteryResult SlotLottery::Compare(float r) {
  // The first match wins, so a weight not above an earlier one is unreachable. With weights 1, 2,
  // 5 and 10, r = 4 fails 1 and 2 and stops at 5: third prize.
  if (r <= SlotParameter::rateGet50) return LotteryResult::FirstPrize;
  if (r <= SlotParameter::rateGet10) return LotteryResult::SecondPrize;
  if (r <= SlotParameter::rateGet5) return LotteryResult::ThirdPrize;
  if (r <= SlotParameter::rateGet1) return LotteryResult::FourthPrize;
  return LotteryResult::NoPrize;
}

LotteryResult SlotLottery::ApplyFirstPlayGuarantee(LotteryResult drawn, int firstSlotPrizeCount) {
  if (!SlotUtil::IsFirstDaySlot()) return drawn;
  if (drawn != LotteryResult::NoPrize) {
    SlotUtil::HasPlayedFirstDaySlot();
    return LotteryResult::FourthPrize;
  }
  if (SlotUtil::GetFirstDayPlayCount() == firstSlotPrizeCount) {
    SlotUtil::HasPlayedFirstDaySlot();
    return LotteryResult::FourthPrize;
  }
  SlotUtil::AddFirstDayPlayCount();
  return LotteryResult::NoPrize;
}

LotteryResult SlotLottery::Draw(ISlotRandom& random, int firstSlotPrizeCount) {
  const float r = random.Value(SlotParameter::GetSumValue());
  return ApplyFirstPlayGuarantee(Compare(r), firstSlotPrizeCount);
}

void SlotLottery::SetRates(float first, float second, float third, float fourth) {
  SlotParameter::rateGet50 = first;
  SlotParameter::rateGet10 = second;
  SlotParameter::rateGet5 = third;
  SlotParameter::rateGet1 = fourth;
  // Rates 1, 2, 5 and 10 leave 82; rates adding up to more than 100 would make this negative.
  SlotParameter::rateNone = 100 - (first + second + third + fourth);
}

}  // namespace zorbel
