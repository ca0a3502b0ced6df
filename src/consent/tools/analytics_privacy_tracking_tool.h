/*
 * Adapts the analytics SDK to the common tool interface, remembering the last switch made through
 * it. The SDK is held by reference and must outlive the tool.
 */
#pragma once
#include "analytics/sdk/local_analytics_sdk.h"
#include "consent/tools/i_privacy_tracking_tool.h"

namespace zorbel {

// The analytics SDK: event submission on or off.
class AnalyticsPrivacyTrackingTool : public IPrivacyTrackingTool {
 public:
  explicit AnalyticsPrivacyTrackingTool(LocalAnalyticsSdk& sdk) : _sdk(sdk) {}
  kit::Task<> Init(bool isOptIn) override;
  kit::Task<> InitUndecided() override;
  void OptIn() override;
  void OptOut() override;
  std::string Name() const override { return "analytics"; }
  std::optional<bool> OptedIn() const override { return _optedIn; }

 private:
  LocalAnalyticsSdk& _sdk;
  // Empty until OptIn or OptOut first runs.
  std::optional<bool> _optedIn;
};

}  // namespace zorbel
