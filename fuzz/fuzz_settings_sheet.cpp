// The settings sheet: any text kept as the sheet, then every getter read,
// the typed ones and the comma-separated lists among them.
#include <string>

#include "fuzz_support.h"
#include "kit_logs.h"
#include "shared/config/config_manager.h"

// libFuzzer calls this once before the first input, so the log is already quiet when the sheets
// are read.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorbel::fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A new manager for each input keeps one sheet's values from reaching the next, so a failing
  // input can be replayed alone.
  zorbel::ConfigManager config;
  // The view carries its length because the fuzzer's bytes have no terminating NUL. The getters
  // below run whatever SetJson made of the text, so they are also exercised after a malformed
  // sheet.
  config.SetJson(std::string_view(reinterpret_cast<const char*>(data), size));
  // Reading through a const reference makes the compiler reject a getter that is not const. A
  // getter added to the manager is fuzzed only once it is also called below.
  const zorbel::ConfigManager& c = config;
  (void)c.GetSheetName(), (void)c.GetTestName(), (void)c.GetUseMissionTimer(), (void)c.GetUseFirstDayMission();
  (void)c.GetGuideLinesText(), (void)c.GetBugReportUrl(), (void)c.GetGiftCodeHelp(), (void)c.GetReviewAdTime();
  (void)c.GetNeedCheckVersion(), (void)c.GetLatestVersion(), (void)c.GetReviewPoint();
  (void)c.GetLocalPushStartPoint(), (void)c.GetShowBanner(), (void)c.GetDailySlotChance();
  (void)c.GetFirstSlotPrizeCount(), (void)c.GetRewardSlotCount(), (void)c.GetFirstPrizeRate();
  (void)c.GetSecondPrizeRate(), (void)c.GetThirdPrizeRate(), (void)c.GetFourthPrizeRate();
  (void)c.GetFirstPrizeMissionId(), (void)c.GetSecondPrizeMissionId(), (void)c.GetThirdPrizeMissionId();
  (void)c.GetFourthPrizeMissionId(), (void)c.GetFirstTrapCount(), (void)c.GetTrapInterval(), (void)c.GetTrapDelay();
  (void)c.GetPopupTime(), (void)c.GetPopupTime_d0(), (void)c.GetPopupTime_d1(), (void)c.GetPopupFirstTime();
  (void)c.GetPopupFirstTime_d0(), (void)c.GetPopupFirstTime_d1(), (void)c.GetFirstAdPopupCount();
  (void)c.GetShowAdPopupCount(), (void)c.GetShowPushPopup(), (void)c.GetBigBallLevelDifference();
  (void)c.GetShowNoThanksTime(), (void)c.GetConnectDistance(), (void)c.GetHidePayPay();
  (void)c.SameReviewModeVersion(), (void)c.GetReviewMode(), (void)c.GetSlotActive();
  (void)c.GetCpeInsteCounts(), (void)c.GetCpeRewardCounts();
  return 0;
}
