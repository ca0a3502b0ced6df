#pragma once
// The analytics side of the run, made once (RunServices) and kept across scene loads: the
// journal in the data folder, our layers of the analytics, attribution and
// social SDKs, the analytics manager, the remote configuration's wait and the
// first-session segments.
#include "analytics/analytics_manager.h"
#include "analytics/first_session_segmetns_manager.h"
#include "analytics/sdk/local_analytics_sdk.h"
#include "analytics/sdk/local_attribution_sdk.h"
#include "analytics/sdk/local_social_sdk.h"
#include "kit/scene/component.h"

namespace zorbel {

class RemoteConfigManager;

class AnalyticsServices : public kit::Component {
 public:
  // The object the run's services live on (made by RunServices).
  static constexpr const char* kObjectName = "AnalyticsServices";

  AnalyticsServices();

  LocalAnalyticsSdk& AnalyticsSdk() { return _analyticsSdk; }
  LocalAttributionSdk& AttributionSdk() { return _attributionSdk; }
  LocalSocialSdk& SocialSdk() { return _socialSdk; }
  AnalyticsManager& Manager() { return _manager; }
  FirstSessionSegmetnsManager& Segments() { return *_segments; }
  // The run's remote configuration, tied to the analytics SDK (null while
  // the app quits).
  RemoteConfigManager* RemoteConfig();

  void Awake() override;

 private:
  LocalAnalyticsSdk _analyticsSdk;
  LocalAttributionSdk _attributionSdk;
  LocalSocialSdk _socialSdk;
  AnalyticsManager _manager;
  FirstSessionSegmetnsManager* _segments = nullptr;
};

}  // namespace zorbel
