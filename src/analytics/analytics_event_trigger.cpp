/*
 * Sends the launch reports in Start, then stays to report shown interstitials until OnDestroy ends
 * the subscription. The first-launch flag and the download version are kept in the player
 * preferences, so both outlast the run.
 */
#include "analytics/analytics_event_trigger.h"

#include <cctype>
#include <charconv>

#include "analytics/analytics_manager.h"
#include "kit/log/log.h"
#include "kit/prefs/player_prefs.h"
#include "kit/routine/awaitables.h"
#include "kit/scene/game_object.h"

namespace zorbel {

// The stored version wins: first read at 1.2 and updated to 1.3, it still returns 1.2.
std::string AnalyticsEventTrigger::DownloadVersion(const std::string& appVersion) {
  if (kit::PlayerPrefs::HasKey(kDownloadVersionKey))
    return kit::PlayerPrefs::GetString(kDownloadVersionKey, appVersion);
  kit::PlayerPrefs::SetString(kDownloadVersionKey, appVersion);
  kit::PlayerPrefs::Save();
  return appVersion;
}

// The scan walks back from the end, so "a1_b12" gives 12, not 1.
int AnalyticsEventTrigger::SubVersionOf(const std::string& testName) {
  std::size_t begin = testName.size();
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(testName[begin - 1]))) --begin;
  // Without this return, an empty run of digits would fail to parse and log a misleading warning.
  if (begin == testName.size()) return 0;
  int value = 0;
  auto [end, error] = std::from_chars(testName.data() + begin, testName.data() + testName.size(), value);
  if (error != std::errc()) {
    kit::log::Warning("analytics: the test name's number %s is too large; sub-version 0",
                      kit::log::Excerpt(std::string_view(testName).substr(begin), 40).c_str());
    return 0;
  }
  return value;
}

void AnalyticsEventTrigger::Start() {
  AnalyticsManager& analytics = _deps.analytics;
  if (kit::PlayerPrefs::GetInt(kIsFirstLaunchKey, 0) == 0) {
    const std::string version = DownloadVersion(_deps.appVersion);
    analytics.SendEvent({"dl_version", version});
    analytics.SetSegment("dl_version_" + version);
    // The flag stays 0 until this routine stores it, so a run that ends within the second sends
    // the event again at the next launch.
    StartRoutine(MarkFirstLaunchLater());
  }
  if (_deps.interstitialShown)
    _subscription = _deps.interstitialShown([&analytics](const bool&) { analytics.SendEvent({"watch_interstitial"}); });
  analytics.SetAttributionSubVersion(SubVersionOf(_deps.testName ? _deps.testName() : std::string()));
  if (_deps.lazyInitializeConsent) _deps.lazyInitializeConsent();
}

kit::Routine AnalyticsEventTrigger::MarkFirstLaunchLater() {
  co_await kit::WaitRealSeconds(1.0);
  kit::PlayerPrefs::SetInt(kIsFirstLaunchKey, 1);
  kit::PlayerPrefs::Save();
}

}  // namespace zorbel
