#pragma once
#include "analytics/sdk/local_attribution_sdk.h"
#include "consent/tools/i_mediation_consent_sdk.h"
#include "consent/tools/i_privacy_tracking_tool.h"
#include "kit/stream/subscription.h"

namespace zorbel {

// The attribution SDK: opt in or out, then connect and report the
// mediation SDK's ad impressions.
class AttributionPrivacyTrackingTool : public IPrivacyTrackingTool {
 public:
  AttributionPrivacyTrackingTool(LocalAttributionSdk& sdk, IMediationConsentSdk* mediation)
      : _sdk(sdk), _mediation(mediation) {}
  kit::Task<> Init(bool isOptIn) override;
  kit::Task<> InitUndecided() override;
  void OptIn() override;
  void OptOut() override;
  std::string Name() const override { return "attribution"; }
  std::optional<bool> OptedIn() const override { return _optedIn; }

 private:
  LocalAttributionSdk& _sdk;
  IMediationConsentSdk* _mediation;
  std::optional<bool> _optedIn;
  kit::Subscription _impressions;
  bool _subscribed = false;
};

}  // namespace zorbel
