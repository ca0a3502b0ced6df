/*
 * Turns a consent decision into the analytics SDK's event submission switch. Both start-up paths
 * set the switch before initialising the SDK, so it does not start with submission in an unset
 * state.
 */
#include "consent/tools/analytics_privacy_tracking_tool.h"

#include "kit/log/log.h"

namespace zorbel {

void AnalyticsPrivacyTrackingTool::OptIn() {
  _sdk.SetEnabledEventSubmission(true);
  _optedIn = true;
  kit::log::Debug("consent: analytics SDK opted in");
}

void AnalyticsPrivacyTrackingTool::OptOut() {
  _sdk.SetEnabledEventSubmission(false);
  _optedIn = false;
  kit::log::Debug("consent: analytics SDK opted out");
}

kit::Task<> AnalyticsPrivacyTrackingTool::InitUndecided() {
  // Started all the same: the remote configuration comes through it.
  _sdk.SetEnabledEventSubmission(false);
  // The recorded switch is left empty here, unlike after OptOut.
  _sdk.Initialize();
  kit::log::Debug("consent: analytics SDK undecided: no events submitted");
  co_return;
}

kit::Task<> AnalyticsPrivacyTrackingTool::Init(bool isOptIn) {
  if (isOptIn)
    OptIn();
  else
    OptOut();
  _sdk.Initialize();
  co_return;
}

}  // namespace zorbel
