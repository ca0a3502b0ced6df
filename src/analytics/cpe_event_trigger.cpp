/*
 * Keeps one stored count for each of the two advert streams, so the numbers run on across
 * launches, and sends an attribution event when a raised count is in the matching list.
 */
#include "analytics/cpe_event_trigger.h"

#include <algorithm>
#include <string>

#include "analytics/analytics_manager.h"
#include "kit/prefs/player_prefs.h"

namespace zorbel {
namespace {

// Adds one to the stored count and answers the new count.
int Increment(const char* key) {
  int count = kit::PlayerPrefs::GetInt(key, 0) + 1;
  kit::PlayerPrefs::SetInt(key, count);
  // Saved before the caller reports, so the raised count is already stored when the event goes
  // out.
  kit::PlayerPrefs::Save();
  return count;
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void CpeEventTrigger::Start() {
  if (_deps.interstitialShown)
    _subscriptions += _deps.interstitialShown([this](const bool&) { OnInterstitialShown(); });
  if (_deps.rewardedShown) _subscriptions += _deps.rewardedShown([this](const bool&) { OnRewardedShown(); });
}

void CpeEventTrigger::OnInterstitialShown() {
  int count = Increment(kInterstitialCountKey);
  // The match is exact: with {5, 10} the fifth advert sends "show_interstitial_5" and the sixth
  // sends nothing.
  if (Contains(_deps.interstitialCounts, count))
    _deps.analytics.SendAttributionEvent("show_interstitial_" + std::to_string(count));
}

void CpeEventTrigger::OnRewardedShown() {
  int count = Increment(kVideoRewardCountKey);
  if (Contains(_deps.rewardCounts, count))
    _deps.analytics.SendAttributionEvent("show_video_reward_" + std::to_string(count));
}

}  // namespace zorbel
