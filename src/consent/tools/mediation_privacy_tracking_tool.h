/*
 * Adapts the mediation SDK to the common tool interface, remembering the last switch made through
 * it. The SDK is held by reference and must outlive the tool.
 */
#pragma once
#include "consent/tools/i_mediation_consent_sdk.h"
#include "consent/tools/i_privacy_tracking_tool.h"

namespace zorbel {

// The ad mediation SDK: the do-not-sell and has-user-consent flags.
class MediationPrivacyTrackingTool : public IPrivacyTrackingTool {
 public:
  explicit MediationPrivacyTrackingTool(IMediationConsentSdk& sdk) : _sdk(sdk) {}
  kit::Task<> Init(bool isOptIn) override;
  kit::Task<> InitUndecided() override;
  void OptIn() override;
  void OptOut() override;
  std::string Name() const override { return "mediation"; }
  std::optional<bool> OptedIn() const override { return _optedIn; }

 private:
  // Shared by Init and InitUndecided; returns at once when the SDK is already initialised.
  kit::Task<> WaitForSdk();
  IMediationConsentSdk& _sdk;
  std::optional<bool> _optedIn;
};

}  // namespace zorbel
