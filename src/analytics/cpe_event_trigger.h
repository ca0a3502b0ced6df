#pragma once
// Counts shown interstitials and rewarded videos for the life of the
// installation and reports the milestone counts to the attribution SDK.
#include <vector>

#include "analytics/event_source.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class AnalyticsManager;

class CpeEventTrigger : public kit::Component {
 public:
  static constexpr const char* kInterstitialCountKey = "CpeInterstitialCount";
  static constexpr const char* kVideoRewardCountKey = "CpeVideoRewardCount";

  struct Deps {
    AnalyticsManager& analytics;
    EventSource<bool> interstitialShown;
    EventSource<bool> rewardedShown;
    std::vector<int> interstitialCounts;  // GetCpeInsteCounts()
    std::vector<int> rewardCounts;        // GetCpeRewardCounts()
  };
  explicit CpeEventTrigger(Deps deps) : _deps(std::move(deps)) {}

  void Start() override;
  void OnDestroy() override { _subscriptions.Clear(); }

  void OnInterstitialShown();
  void OnRewardedShown();

 private:
  Deps _deps;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
