/*
 * Starts the mediation SDK when needed, waits until it is ready and then sets its two privacy
 * flags, which take opposite values in each switch.
 */
#include "consent/tools/mediation_privacy_tracking_tool.h"

#include "kit/log/log.h"
#include "kit/routine/awaitables.h"

namespace zorbel {

void MediationPrivacyTrackingTool::OptIn() {
  _sdk.SetDoNotSell(false);
  _sdk.SetHasUserConsent(true);
  _optedIn = true;
  kit::log::Debug("consent: mediation SDK opted in");
}

void MediationPrivacyTrackingTool::OptOut() {
  _sdk.SetDoNotSell(true);
  _sdk.SetHasUserConsent(false);
  _optedIn = false;
  kit::log::Debug("consent: mediation SDK opted out");
}

// Polls every 0.1 seconds without a time limit, so both start-up paths end only once the SDK
// reports itself initialised.
kit::Task<> MediationPrivacyTrackingTool::WaitForSdk() {
  if (_sdk.IsInitialized()) co_return;
  _sdk.StartInitialization();
  while (!_sdk.IsInitialized()) co_await kit::WaitRealSeconds(0.1);
}

kit::Task<> MediationPrivacyTrackingTool::Init(bool isOptIn) {
  co_await WaitForSdk();
  if (isOptIn)
    OptIn();
  else
    OptOut();
}

kit::Task<> MediationPrivacyTrackingTool::InitUndecided() {
  co_await WaitForSdk();
  // Adverts all the same, none of them personalised.
  _sdk.SetDoNotSell(true);
  // The flags match those of OptOut but are set directly, so no refusal is recorded.
  _sdk.SetHasUserConsent(false);
  kit::log::Debug("consent: mediation SDK undecided: adverts without personalisation");
}

}  // namespace zorbel
