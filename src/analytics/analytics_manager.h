#pragma once
// The one place through which the game reports: design events and the first
// custom dimension to the analytics SDK, milestones and the sub-version to
// the attribution SDK. Fire-and-forget.
#include <string>
#include <vector>

#include "analytics/sdk/local_analytics_sdk.h"
#include "analytics/sdk/local_attribution_sdk.h"
#include "shared/analytics/i_analytics_manager.h"

namespace zorbel {

class AnalyticsManager : public IAnalyticsManager {
 public:
  AnalyticsManager(LocalAnalyticsSdk& analytics, LocalAttributionSdk& attribution)
      : _analytics(analytics), _attribution(attribution) {}

  // The values joined with ":" as one design event.
  void SendEvent(const std::vector<std::string>& values) override;
  void SetSegment(const std::string& name) override { SetABTestName(name); }
  void SendRewardEvent(const std::string& optionStr) override { SendEvent({"watch_reward", optionStr}); }
  void SetABTestName(const std::string& name);
  void SendAttributionEvent(const std::string& eventName) { _attribution.SendEvent(eventName); }
  void SetAttributionSubVersion(int subVersion) { _attribution.SetAppSubVersion(subVersion); }

  static std::string JoinEventId(const std::vector<std::string>& values);

 private:
  LocalAnalyticsSdk& _analytics;
  LocalAttributionSdk& _attribution;
};

}  // namespace zorbel
