/*
 * Applies the consent decision to the attribution SDK, connects it and forwards ad impressions to
 * it as revenue. Without a decision it neither connects nor subscribes.
 */
#include "consent/tools/attribution_privacy_tracking_tool.h"

#include "kit/log/log.h"

namespace zorbel {

void AttributionPrivacyTrackingTool::OptIn() {
  _sdk.OptIn();
  _optedIn = true;
  kit::log::Debug("consent: attribution SDK opted in");
}

void AttributionPrivacyTrackingTool::OptOut() {
  _sdk.OptOut();
  _optedIn = false;
  kit::log::Debug("consent: attribution SDK opted out");
}

kit::Task<> AttributionPrivacyTrackingTool::InitUndecided() {
  // Not connected, and silent for whatever else is told to it.
  _sdk.OptOut();
  kit::log::Debug("consent: attribution SDK undecided: not connected");
  co_return;
}

kit::Task<> AttributionPrivacyTrackingTool::Init(bool isOptIn) {
  // The decision goes in before Connect, so the connection is made with it already applied.
  if (isOptIn)
    OptIn();
  else
    OptOut();
  _sdk.SetStoreType("GooglePlay");
  _sdk.Connect();
  // Mediation may be null, which means no revenue reports; the flag keeps a repeated Init from
  // subscribing twice.
  if (_mediation && !_subscribed) {
    _subscribed = true;
    _impressions = _mediation->SubscribeAdImpressions(
        [this](const IMediationConsentSdk::Impression& i) { _sdk.ReportAdRevenue(i.network, i.adUnit, i.revenue); });
  }
  co_return;
}

}  // namespace zorbel
