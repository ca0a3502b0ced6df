#pragma once
// What one slot play draws: one of four prizes or none.
namespace zorbel {

enum class LotteryResult {
  FirstPrize = 0,
  SecondPrize = 1,
  ThirdPrize = 2,
  FourthPrize = 3,
  NoPrize = 4,
};

// "FirstPrize", ... "NoPrize" (the automation state shows these).
const char* LotteryResultName(LotteryResult result);

}  // namespace zorbel
