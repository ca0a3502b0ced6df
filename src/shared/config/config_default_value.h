/*
 * Supplies the compile-time fallbacks that ConfigManager's getters pass along with the key of the
 * same name. Texts are string views, copied into a std::string at the call, and the two count
 * lists go through the same parser as a sheet value. Changing a constant here has an effect only
 * where the sheet gives no usable value for that key.
 */
#pragma once
// Built-in defaults of the settings sheet: in force whenever the sheet is
// missing, unreadable or lacks a key. The two support addresses default to
// the build settings (see ConfigManager).

#include <string_view>

namespace zorbel::DefaultValue {

// Adjacent literals join into one text, so line breaks come only from the newline escapes; a
// sentence split over two literals stays on one line.
inline constexpr std::string_view kGuideLinesText =
    "・キャンペーンには17歳以上の方のみ参加可能です。\n"
    "・本アプリにおけるキャンペーンは当社が独自に行うものであり、Apple Inc.及びApple Japan Inc.、Google "
    "LLCとは一切関係ありません。\n"
    "・本キャンペーンは当社による提供です。本キャンペーンについてのお問い合わせはAmazonではお受けしておりません。当社ま"
    "でお願いいたします。\n"
    "・Amazon、Amazon.co.jp およびそれらのロゴは Amazon.com, Inc.またはその関連会社の商標です。\n"
    "・ギフトコードの受取有効期限は交換から1ヶ月です。有効期限を過ぎるとギフトコードの受け取りができなくなります。\n"
    "・ポイントの有効期限は取得から90日間です。有効期限を過ぎるとポイントが失効します。\n"
    "・当社がキャンペーンの参加者として不適切と判断した場合、ギフトコードの交換ができなくなります。予めご了承ください。"
    "\n"
    "・アプリをアンインストールするとポイントを含む全てのデータが削除されます。不具合がある場合は、アンインストールする"
    "前にお問い合わせください。\n"
    "・ガイドラインの内容は予告なく変更される場合があります。予めご了承ください。";

inline constexpr std::string_view SheetName = "prd_and";
inline constexpr std::string_view TestName = "none";
inline constexpr bool UseMissionTimer = true;
inline constexpr bool UseFirstDayMission = true;
inline constexpr std::string_view GuideLinesText = kGuideLinesText;
// Works together with the version below: inside Japan, review mode needs this flag true and that
// version equal to the build's.
inline constexpr bool ReviewModeFrag = false;
inline constexpr std::string_view ReviewModeVersion = "1.0.0";
inline constexpr int ReviewAdTime = 300;
inline constexpr bool NeedCheckVersion = false;
inline constexpr std::string_view LatestVersion = "1.0.0";
inline constexpr int ReviewPoint = 3;
inline constexpr int LocalPushStartPoint = 4;
inline constexpr bool ShowBanner = true;
inline constexpr int DailySlotChance = 1;
inline constexpr int FirstSlotPrizeCount = 1;
inline constexpr int RewardSlotCount = 1;
inline constexpr float FirstPrizeRate = 1.0f;
inline constexpr float SecondPrizeRate = 2.0f;
inline constexpr float ThirdPrizeRate = 5.0f;
inline constexpr float FourthPrizeRate = 10.0f;
inline constexpr bool SlotActive = true;
// The -1 fails GetSlotActive's greater-than-zero test, so the slot stays off until the sheet gives
// all four mission ids, even though SlotActive defaults to true.
inline constexpr int FirstPrizeMissionId = -1;
inline constexpr int SecondPrizeMissionId = -1;
inline constexpr int ThirdPrizeMissionId = -1;
inline constexpr int FourthPrizeMissionId = -1;
inline constexpr int FirstTrapCount = 3;
inline constexpr int TrapInterval = 2;
inline constexpr float TrapDelay = 0.7f;
inline constexpr int PopupTime = 30;
inline constexpr int PopupTime_d0 = 30;
inline constexpr int PopupTime_d1 = 30;
inline constexpr int PopupFirstTime = 60;
inline constexpr int PopupFirstTime_d0 = 60;
inline constexpr int PopupFirstTime_d1 = 60;
inline constexpr int FirstAdPopupCount = 3;
inline constexpr int ShowAdPopupCount = 2;
inline constexpr std::string_view CpeInsteCounts = "5,10,15,20,30,40,50,60,70,80,90,100";
// ParseStrToListInt trims each piece, so the blanks after the commas do no harm and this yields
// the same twelve numbers as the line above.
inline constexpr std::string_view CpeRewardCounts = "5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100";
inline constexpr bool ShowPushPopup = true;
inline constexpr int BigBallLevelDifference = 6;
inline constexpr float ShowNoThanksTime = 2.0f;
inline constexpr float ConnectDistance = 1.0f;
inline constexpr bool HidePayPay = false;

}  // namespace zorbel::DefaultValue
