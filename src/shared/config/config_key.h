/*
 * Ties the names used in code to the literal keys looked up in the downloaded JSON object.
 * ConfigManager passes each constant to a typed getter together with a default. The lookup is
 * exact and case-sensitive, and a key that is not found is not reported: the default is simply
 * used.
 */
#pragma once
// Keys of the remote settings sheet, one per setting.

namespace zorbel::Key {

inline constexpr const char* SheetName = "sheet_name";
inline constexpr const char* TestName = "test_name";
inline constexpr const char* UseMissionTimer = "use_mission_timer";
inline constexpr const char* UseFirstDayMission = "use_first_day_mission";
inline constexpr const char* GuideLinesText = "guidelines_text";
inline constexpr const char* BugReportUrl = "bugrepo_url";
inline constexpr const char* GiftCodeHelp = "gift_help_url";
// Inside Japan this flag counts only when the version under the next key equals the running
// build's, so one sheet can put a single version into review mode.
inline constexpr const char* ReviewModeFrag = "review_mode_frag";
inline constexpr const char* ReviewModeVersion = "review_mode_version";
inline constexpr const char* ReviewAdTime = "review_ad_time";
inline constexpr const char* NeedCheckVersion = "check_version";
inline constexpr const char* LatestVersion = "latest_version";
inline constexpr const char* ReviewPoint = "review_p";
inline constexpr const char* LocalPushStartPoint = "local_push_point";
inline constexpr const char* ShowBanner = "show_banner";
inline constexpr const char* DailySlotChance = "daily_lottery_chance";
inline constexpr const char* FirstSlotPrizeCount = "first_lottery";
inline constexpr const char* RewardSlotCount = "slot_rv_play";
// The numbers in the strings fall as the constants go up: FirstPrizeRate reads the key ending in
// 50, FourthPrizeRate the one ending in 1. The mission id keys below pair up the same way.
inline constexpr const char* FirstPrizeRate = "slot_lottery_50";
inline constexpr const char* SecondPrizeRate = "slot_lottery_10";
inline constexpr const char* ThirdPrizeRate = "slot_lottery_5";
inline constexpr const char* FourthPrizeRate = "slot_lottery_1";
// True alone is not enough: GetSlotActive also needs four mission ids above zero.
inline constexpr const char* SlotActive = "slot_active";
inline constexpr const char* FirstPrizeMissionId = "lottery50_mission_id";
inline constexpr const char* SecondPrizeMissionId = "lottery10_mission_id";
inline constexpr const char* ThirdPrizeMissionId = "lottery5_mission_id";
inline constexpr const char* FourthPrizeMissionId = "lottery1_mission_id";
// This string and the next differ only by a suffix and both hold integers, so swapping them would
// raise no error.
inline constexpr const char* FirstTrapCount = "f_trap_popup";
inline constexpr const char* TrapInterval = "f_trap";
inline constexpr const char* TrapDelay = "trap_delay";
inline constexpr const char* PopupTime = "popup_time";
inline constexpr const char* PopupTime_d0 = "popup_time_d0";
inline constexpr const char* PopupTime_d1 = "popup_time_d1";
inline constexpr const char* PopupFirstTime = "popup_firsttime";
inline constexpr const char* PopupFirstTime_d0 = "popup_firsttime_d0";
inline constexpr const char* PopupFirstTime_d1 = "popup_firsttime_d1";
inline constexpr const char* FirstAdPopupCount = "first_ad_popup_count";
inline constexpr const char* ShowAdPopupCount = "show_ad_popup_count";
// The value is comma-separated text, not a JSON array. An array [5,10,15] would be dumped as text
// and lose its ends, because "[5" and "15]" are not integers.
inline constexpr const char* CpeInsteCounts = "cpe_ad_counts";
inline constexpr const char* CpeRewardCounts = "cpe_reward_counts";
inline constexpr const char* ShowPushPopup = "show_push_popup";
inline constexpr const char* BigBallLevelDifference = "big_ball_difference";
inline constexpr const char* ShowNoThanksTime = "show_nothanks_time";
inline constexpr const char* ConnectDistance = "connect_distance";
inline constexpr const char* HidePayPay = "hide_paypay";

}  // namespace zorbel::Key
