/*
 * Answers the game's settings from the JSON object last given to SetJson. The named getters pair a
 * key with a default and pass both to a typed getter, which fetches the value as text through
 * TextOf and parses that text, so 5 and "5" in the sheet read the same. Nothing is cached: a new
 * SetJson shows at the next call. A few getters combine several keys, or compare the sheet with
 * the build's version and the country source.
 */
#include "shared/config/config_manager.h"
#include "kit/log/log.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "kit/json/json_record.h"
#include "shared/config/build_settings.h"
#include "shared/config/config_default_value.h"
#include "shared/config/config_key.h"

namespace zorbel {
namespace {

// Returns a view into the caller's text, so the result lives no longer than that text. A text of
// blanks only comes back empty.
std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A 32-bit signed decimal integer: optional sign, digits, blanks around.
std::optional<int> ParseInt(std::string_view text) {
  std::string_view s = Trim(text);
  if (s.empty()) return std::nullopt;
  std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  // A lone "+" or "-" has no digits and would otherwise pass the loop below and be read as 0.
  if (i == s.size()) return std::nullopt;
  for (std::size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return std::nullopt;
  // strtoll needs a terminating zero, which a string_view does not promise.
  std::string copy(s);
  errno = 0;
  long long v = std::strtoll(copy.c_str(), nullptr, 10);
  // strtoll reports only 64-bit overflow through errno, so the 32-bit range is checked apart:
  // "2147483647" is accepted and "2147483648" gives nullopt.
  if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int>(v);
}

// A finite single-precision decimal number (digits, point, exponent).
std::optional<float> ParseFloat(std::string_view text) {
  std::string_view s = Trim(text);
  if (s.empty()) return std::nullopt;
  // strtof would also take "inf", "nan" and hexadecimal such as "0x10"; the character test keeps
  // these out.
  for (char ch : s) {
    bool ok = (ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+' || ch == 'e' || ch == 'E';
    if (!ok) return std::nullopt;
  }
  std::string copy(s);
  char* end = nullptr;
  errno = 0;
  float v = std::strtof(copy.c_str(), &end);
  // The character test lets through text such as "1-2" or "1.2.3", where strtof stops early;
  // comparing `end` with the end of the copy refuses it. "1e39" is too large for a float and is
  // refused as well.
  if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Takes "true" and "false" in any letter case, with blanks around. Other words, "1" and "0" among
// them, give nullopt, so GetBool falls back to its default.
std::optional<bool> ParseBool(std::string_view text) {
  std::string_view s = Trim(text);
  // Only the sheet's text is lowered, so `word` must be given in lower case.
  auto equals = [s](std::string_view word) {
    if (s.size() != word.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
      char c = s[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  return std::nullopt;
}

}  // namespace

// Replaces the whole sheet and merges nothing: keys absent from the new text go back to their
// defaults, and unreadable text also drops a sheet that was read before.
void ConfigManager::SetJson(std::string_view json) {
  auto parsed = kit::ParseJson(json);
  if (parsed && parsed->is_object()) {
    _configData = std::move(*parsed);
  } else {
    _configData = std::nullopt;
  }
}

// Separate from SetJson, which does not announce anything. Call it after SetJson, so that
// subscribers who read settings when told get the new ones.
void ConfigManager::MarkSheetRead() {
  // Set before the announcement, so a subscriber that asks SheetRead() gets true.
  _sheetRead = true;
  _onSheetRead.OnNext({});
}

// nullopt means there is no sheet or no such key; a key that is present gives a text, even if an
// empty one.
std::optional<std::string> ConfigManager::TextOf(std::string_view key) const {
  if (!_configData) return std::nullopt;
  auto it = _configData->find(std::string(key));
  if (it == _configData->end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  // A null value counts as an empty text: GetString then answers "" and not its default, while the
  // number and bool getters cannot parse "" and do answer theirs.
  if (it->is_null()) return std::string();
  // Numbers and bools become their JSON spelling, 5 to "5" and true to "true". A value written 3.0
  // becomes "3.0", which GetFloat reads but GetInt refuses because of the point.
  return it->dump();
}

std::string ConfigManager::GetString(std::string_view key, std::string def) const {
  auto t = TextOf(key);
  return t ? *t : def;
}

int ConfigManager::GetInt(std::string_view key, int def) const {
  auto t = TextOf(key);
  if (!t) return def;
  // value_or covers a key that is present but malformed; a missing key has already returned above.
  return ParseInt(*t).value_or(def);
}

float ConfigManager::GetFloat(std::string_view key, float def) const {
  auto t = TextOf(key);
  if (!t) return def;
  return ParseFloat(*t).value_or(def);
}

bool ConfigManager::GetBool(std::string_view key, bool def) const {
  auto t = TextOf(key);
  if (!t) return def;
  return ParseBool(*t).value_or(def);
}

// "1, 2,x,4" gives {1, 2, 4}: ParseInt trims the blank before 2 and refuses x. An empty text is a
// single empty piece, so it gives one warning and an empty list.
std::vector<int> ConfigManager::ParseStrToListInt(std::string_view str) {
  std::vector<int> out;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = str.find(',', start);
    std::string_view piece =
        str.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (auto v = ParseInt(piece)) {
      out.push_back(*v);
    } else {
      // The piece is not zero-terminated, so its length goes along for %.*s.
      kit::log::Warning("Warning: '%.*s' is not a valid integer and will be skipped.", static_cast<int>(piece.size()),
                        piece.data());
    }
    // Tested after the piece is handled, so the text behind the last comma is read too.
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

std::string ConfigManager::GetSheetName() const {
  return GetString(Key::SheetName, std::string(DefaultValue::SheetName));
}
std::string ConfigManager::GetTestName() const { return GetString(Key::TestName, std::string(DefaultValue::TestName)); }
bool ConfigManager::GetUseMissionTimer() const { return GetBool(Key::UseMissionTimer, DefaultValue::UseMissionTimer); }
bool ConfigManager::GetUseFirstDayMission() const {
  return GetBool(Key::UseFirstDayMission, DefaultValue::UseFirstDayMission);
}
std::string ConfigManager::GetGuideLinesText() const {
  return GetString(Key::GuideLinesText, std::string(DefaultValue::GuideLinesText));
}
// The fallback comes from the build settings and is looked up at each call, so it follows
// BuildSettings::SetCurrent.
std::string ConfigManager::GetBugReportUrl() const {
  return GetString(Key::BugReportUrl, BuildSettings::Current().bug_report_url);
}
std::string ConfigManager::GetGiftCodeHelp() const {
  return GetString(Key::GiftCodeHelp, BuildSettings::Current().gift_code_help_url);
}
int ConfigManager::GetReviewAdTime() const { return GetInt(Key::ReviewAdTime, DefaultValue::ReviewAdTime); }
bool ConfigManager::GetNeedCheckVersion() const {
  return GetBool(Key::NeedCheckVersion, DefaultValue::NeedCheckVersion);
}
std::string ConfigManager::GetLatestVersion() const {
  return GetString(Key::LatestVersion, std::string(DefaultValue::LatestVersion));
}
int ConfigManager::GetReviewPoint() const { return GetInt(Key::ReviewPoint, DefaultValue::ReviewPoint); }
int ConfigManager::GetLocalPushStartPoint() const {
  return GetInt(Key::LocalPushStartPoint, DefaultValue::LocalPushStartPoint);
}
bool ConfigManager::GetShowBanner() const { return GetBool(Key::ShowBanner, DefaultValue::ShowBanner); }
int ConfigManager::GetDailySlotChance() const { return GetInt(Key::DailySlotChance, DefaultValue::DailySlotChance); }
int ConfigManager::GetFirstSlotPrizeCount() const {
  return GetInt(Key::FirstSlotPrizeCount, DefaultValue::FirstSlotPrizeCount);
}
int ConfigManager::GetRewardSlotCount() const { return GetInt(Key::RewardSlotCount, DefaultValue::RewardSlotCount); }
float ConfigManager::GetFirstPrizeRate() const { return GetFloat(Key::FirstPrizeRate, DefaultValue::FirstPrizeRate); }
float ConfigManager::GetSecondPrizeRate() const {
  return GetFloat(Key::SecondPrizeRate, DefaultValue::SecondPrizeRate);
}
float ConfigManager::GetThirdPrizeRate() const { return GetFloat(Key::ThirdPrizeRate, DefaultValue::ThirdPrizeRate); }
float ConfigManager::GetFourthPrizeRate() const {
  return GetFloat(Key::FourthPrizeRate, DefaultValue::FourthPrizeRate);
}
int ConfigManager::GetFirstPrizeMissionId() const {
  return GetInt(Key::FirstPrizeMissionId, DefaultValue::FirstPrizeMissionId);
}
int ConfigManager::GetSecondPrizeMissionId() const {
  return GetInt(Key::SecondPrizeMissionId, DefaultValue::SecondPrizeMissionId);
}
int ConfigManager::GetThirdPrizeMissionId() const {
  return GetInt(Key::ThirdPrizeMissionId, DefaultValue::ThirdPrizeMissionId);
}
int ConfigManager::GetFourthPrizeMissionId() const {
  return GetInt(Key::FourthPrizeMissionId, DefaultValue::FourthPrizeMissionId);
}
int ConfigManager::GetFirstTrapCount() const { return GetInt(Key::FirstTrapCount, DefaultValue::FirstTrapCount); }
int ConfigManager::GetTrapInterval() const { return GetInt(Key::TrapInterval, DefaultValue::TrapInterval); }
float ConfigManager::GetTrapDelay() const { return GetFloat(Key::TrapDelay, DefaultValue::TrapDelay); }
int ConfigManager::GetPopupTime() const { return GetInt(Key::PopupTime, DefaultValue::PopupTime); }
int ConfigManager::GetPopupTime_d0() const { return GetInt(Key::PopupTime_d0, DefaultValue::PopupTime_d0); }
int ConfigManager::GetPopupTime_d1() const { return GetInt(Key::PopupTime_d1, DefaultValue::PopupTime_d1); }
int ConfigManager::GetPopupFirstTime() const { return GetInt(Key::PopupFirstTime, DefaultValue::PopupFirstTime); }
int ConfigManager::GetPopupFirstTime_d0() const {
  return GetInt(Key::PopupFirstTime_d0, DefaultValue::PopupFirstTime_d0);
}
int ConfigManager::GetPopupFirstTime_d1() const {
  return GetInt(Key::PopupFirstTime_d1, DefaultValue::PopupFirstTime_d1);
}
int ConfigManager::GetFirstAdPopupCount() const {
  return GetInt(Key::FirstAdPopupCount, DefaultValue::FirstAdPopupCount);
}
int ConfigManager::GetShowAdPopupCount() const { return GetInt(Key::ShowAdPopupCount, DefaultValue::ShowAdPopupCount); }
bool ConfigManager::GetShowPushPopup() const { return GetBool(Key::ShowPushPopup, DefaultValue::ShowPushPopup); }
int ConfigManager::GetBigBallLevelDifference() const {
  return GetInt(Key::BigBallLevelDifference, DefaultValue::BigBallLevelDifference);
}
float ConfigManager::GetShowNoThanksTime() const {
  return GetFloat(Key::ShowNoThanksTime, DefaultValue::ShowNoThanksTime);
}
float ConfigManager::GetConnectDistance() const {
  return GetFloat(Key::ConnectDistance, DefaultValue::ConnectDistance);
}
bool ConfigManager::GetHidePayPay() const { return GetBool(Key::HidePayPay, DefaultValue::HidePayPay); }

// Compares the texts exactly, so "1.0" does not match a build version "1.0.0".
bool ConfigManager::SameReviewModeVersion() const {
  return GetString(Key::ReviewModeVersion, std::string(DefaultValue::ReviewModeVersion)) ==
         BuildSettings::Current().version;
}

// Calling an empty std::function throws, so the source is tested first; without one the answer is
// false.
bool ConfigManager::IsJapan() const { return is_japan_ && is_japan_(); }

// Outside Japan the answer is true whatever the sheet says. In Japan both the sheet's flag and a
// matching version are needed, so the flag affects only the build the sheet names.
bool ConfigManager::GetReviewMode() const {
  if (!IsJapan()) return true;
  return GetBool(Key::ReviewModeFrag, DefaultValue::ReviewModeFrag) && SameReviewModeVersion();
}

// The flag alone is not enough: if one of the four prize mission ids is 0 or negative, the slot is
// off.
bool ConfigManager::GetSlotActive() const {
  return GetBool(Key::SlotActive, DefaultValue::SlotActive) && GetFirstPrizeMissionId() > 0 &&
         GetSecondPrizeMissionId() > 0 && GetThirdPrizeMissionId() > 0 && GetFourthPrizeMissionId() > 0;
}

// The default list is used only when the key is absent. A value that is present but holds no valid
// integer gives an empty list, which callers must expect.
std::vector<int> ConfigManager::GetCpeInsteCounts() const {
  return ParseStrToListInt(GetString(Key::CpeInsteCounts, std::string(DefaultValue::CpeInsteCounts)));
}

std::vector<int> ConfigManager::GetCpeRewardCounts() const {
  return ParseStrToListInt(GetString(Key::CpeRewardCounts, std::string(DefaultValue::CpeRewardCounts)));
}

}  // namespace zorbel
