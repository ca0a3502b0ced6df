#pragma once
// The advert events analytics counts.
#include <string>
#include <utility>

#include "ads/mediation/ad_analytics_event_arg.h"
#include "ads/mediation/sdk/ad_info.h"
#include "kit/stream/observable.h"

namespace zorbel {

class IAdAnalyticsEvent {
 public:
  virtual ~IAdAnalyticsEvent() = default;
  // A banner or the rectangle was tapped.
  virtual const kit::Observable<AdAnalyticsEventArg>& ObservableOnClickBanner() const = 0;
  virtual const kit::Observable<AdAnalyticsEventArg>& ObservableOnShowInterstitial() const = 0;
  virtual const kit::Observable<AdAnalyticsEventArg>& ObservableOnClickInterstitial() const = 0;
  // A rewarded video closed.
  virtual const kit::Observable<AdAnalyticsEventArg>& ObservableOnShowRewarded() const = 0;
  virtual const kit::Observable<AdAnalyticsEventArg>& ObservableOnEarnRewarded() const = 0;
  // Every revenue callback of any format: the ad-unit id and the SDK's ad information.
  virtual const kit::Observable<std::pair<std::string, ads::AdInfo>>& ObservableAdRevenuePaid() const = 0;
};

}  // namespace zorbel
