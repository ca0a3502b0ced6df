/*
 * Puts the social SDK behind the common consent interface; the SDK is borrowed by reference, so it
 * must outlive the tool.
 */
#pragma once
#include "analytics/sdk/local_social_sdk.h"
#include "consent/tools/i_privacy_tracking_tool.h"

namespace zorbel {

// The social SDK: automatic app-event logging and limited data use.
class SocialPrivacyTrackingTool : public IPrivacyTrackingTool {
 public:
  explicit SocialPrivacyTrackingTool(LocalSocialSdk& sdk) : _sdk(sdk) {}
  kit::Task<> Init(bool isOptIn) override;
  kit::Task<> InitUndecided() override;
  void OptIn() override;
  void OptOut() override;
  std::string Name() const override { return "social"; }
  std::optional<bool> OptedIn() const override { return _optedIn; }

 private:
  void Apply(bool isOptIn);
  LocalSocialSdk& _sdk;
  // Empty on construction, so OptedIn() can tell "no choice yet" from a refusal.
  std::optional<bool> _optedIn;
};

}  // namespace zorbel
