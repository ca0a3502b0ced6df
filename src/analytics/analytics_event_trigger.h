#pragma once
// At its start: the first launch's "dl_version" event and segment (and the
// first-launch flag a second later), "watch_interstitial" on every shown
// interstitial, the attribution sub-version from the test name's trailing
// digits, and the lazy start of the tracking tools that wait for it.
#include <functional>
#include <string>

#include "analytics/event_source.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class AnalyticsManager;

class AnalyticsEventTrigger : public kit::Component {
 public:
  static constexpr const char* kIsFirstLaunchKey = "IsFirstLaunch";
  static constexpr const char* kDownloadVersionKey = "DownloadVersion";

  struct Deps {
    AnalyticsManager& analytics;
    std::string appVersion;
    EventSource<bool> interstitialShown;  // null: no adverts in this run
    std::function<std::string()> testName;
    std::function<void()> lazyInitializeConsent;  // null: no consent controller
  };
  explicit AnalyticsEventTrigger(Deps deps) : _deps(std::move(deps)) {}

  void Start() override;
  void OnDestroy() override { _subscription.Dispose(); }

  // "DownloadVersion", stored from `appVersion` at the first read.
  static std::string DownloadVersion(const std::string& appVersion);
  // The number of the longest run of digits at the end of `testName`; 0
  // without one, and 0 when it does not fit a 32-bit signed integer.
  static int SubVersionOf(const std::string& testName);

 private:
  kit::Routine MarkFirstLaunchLater();
  Deps _deps;
  kit::Subscription _subscription;
};

}  // namespace zorbel
