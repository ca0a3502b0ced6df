#pragma once
// The advertising part of the automation "state", under "ads": "banner"
// (on screen), "rectangle" ("shown", "position"), "fullscreen" ("none",
// "interstitial" or "rewarded" on screen) with "fullscreen_countdown" and
// "fullscreen_waiting" (the game waits for an advert to end),
// "game_time_scale",
// "show_popup_count", "has_show_ad", "trap" ("scheduled", "shown",
// "checks") and "house_ad" ("none", "loading", "shown", "closed").
// Nothing before the advertising services start (`services` null).
#include <nlohmann/json.hpp>

namespace zorbel {

class AdServices;

void AddAdsState(const AdServices* services, nlohmann::ordered_json& state);

}  // namespace zorbel
