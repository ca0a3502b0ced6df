#pragma once
// The remote settings sheet: a flat JSON object downloaded once at launch.
// Every getter answers its built-in default until a sheet arrives, when the
// sheet is unreadable, lacks the key or gives a value of the wrong form.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/scene/singleton.h"
#include "kit/stream/subject.h"

namespace zorbel {

class ConfigManager : public kit::Singleton<ConfigManager> {
 public:
  // Keeps the top-level object of `json` as the sheet. Text that does not
  // parse, or a top level that is not an object, leaves no sheet (all
  // defaults). Never reports an error.
  void SetJson(std::string_view json);

  // The run's request for the sheet has ended: read, or failed with the
  // defaults in force. What follows the sheet from the start of the run (the
  // footer banner) waits for this. Announced on every call.
  void MarkSheetRead();
  bool SheetRead() const { return _sheetRead; }
  const kit::Observable<kit::Unit>& OnSheetRead() const { return _onSheetRead; }

  std::string GetString(std::string_view key, std::string def) const;
  int GetInt(std::string_view key, int def) const;
  float GetFloat(std::string_view key, float def) const;
  bool GetBool(std::string_view key, bool def) const;

  // Integers of a comma-separated text, in order. Pieces that are not
  // integers are skipped with a warning line on stderr.
  static std::vector<int> ParseStrToListInt(std::string_view str);

  std::string GetSheetName() const;
  std::string GetTestName() const;
  bool GetUseMissionTimer() const;
  bool GetUseFirstDayMission() const;
  std::string GetGuideLinesText() const;
  std::string GetBugReportUrl() const;
  std::string GetGiftCodeHelp() const;
  int GetReviewAdTime() const;
  bool GetNeedCheckVersion() const;
  std::string GetLatestVersion() const;
  int GetReviewPoint() const;
  int GetLocalPushStartPoint() const;
  bool GetShowBanner() const;
  int GetDailySlotChance() const;
  int GetFirstSlotPrizeCount() const;
  int GetRewardSlotCount() const;
  float GetFirstPrizeRate() const;
  float GetSecondPrizeRate() const;
  float GetThirdPrizeRate() const;
  float GetFourthPrizeRate() const;
  int GetFirstPrizeMissionId() const;
  int GetSecondPrizeMissionId() const;
  int GetThirdPrizeMissionId() const;
  int GetFourthPrizeMissionId() const;
  int GetFirstTrapCount() const;
  int GetTrapInterval() const;
  float GetTrapDelay() const;
  int GetPopupTime() const;
  int GetPopupTime_d0() const;
  int GetPopupTime_d1() const;
  int GetPopupFirstTime() const;
  int GetPopupFirstTime_d0() const;
  int GetPopupFirstTime_d1() const;
  int GetFirstAdPopupCount() const;
  int GetShowAdPopupCount() const;
  bool GetShowPushPopup() const;
  int GetBigBallLevelDifference() const;
  float GetShowNoThanksTime() const;
  float GetConnectDistance() const;
  bool GetHidePayPay() const;

  bool SameReviewModeVersion() const;
  bool GetReviewMode() const;
  bool GetSlotActive() const;
  std::vector<int> GetCpeInsteCounts() const;
  std::vector<int> GetCpeRewardCounts() const;

  // Where GetReviewMode learns whether the device is in Japan (the app hands
  // in its country check). Without a source the device counts as outside
  // Japan, as when the check has not answered.
  void SetIsJapanSource(std::function<bool()> source) { is_japan_ = std::move(source); }

 private:
  std::optional<std::string> TextOf(std::string_view key) const;
  bool IsJapan() const;

  // Empty object at start; nullopt once a sheet could not be read.
  std::optional<nlohmann::json> _configData = nlohmann::json::object();
  std::function<bool()> is_japan_;
  bool _sheetRead = false;
  kit::Subject<kit::Unit> _onSheetRead;
};

}  // namespace zorbel
