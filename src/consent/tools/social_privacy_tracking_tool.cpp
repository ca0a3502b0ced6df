#include "consent/tools/social_privacy_tracking_tool.h"

#include "kit/log/log.h"

namespace zorbel {

void SocialPrivacyTrackingTool::OptIn() {
  _sdk.SetAutoLogAppEventsEnabled(true);
  _sdk.SetDataProcessingOptions({});
  _optedIn = true;
  kit::log::Debug("consent: social SDK opted in");
}

void SocialPrivacyTrackingTool::OptOut() {
  _sdk.SetAutoLogAppEventsEnabled(false);
  _sdk.SetDataProcessingOptions({"LDU"}, 0, 0);
  _optedIn = false;
  kit::log::Debug("consent: social SDK opted out");
}

void SocialPrivacyTrackingTool::Apply(bool isOptIn) {
  if (isOptIn)
    OptIn();
  else
    OptOut();
  _sdk.ActivateApp();
}

kit::Task<> SocialPrivacyTrackingTool::InitUndecided() {
  // Not started and no activation reported; its event logging off meanwhile.
  _sdk.SetAutoLogAppEventsEnabled(false);
  _sdk.SetDataProcessingOptions({"LDU"}, 0, 0);
  kit::log::Debug("consent: social SDK undecided: no app events");
  co_return;
}

kit::Task<> SocialPrivacyTrackingTool::Init(bool isOptIn) {
  // The task does not wait for the SDK.
  if (_sdk.IsInitialized())
    Apply(isOptIn);
  else
    _sdk.Init([this, isOptIn] { Apply(isOptIn); });
  co_return;
}

}  // namespace zorbel
