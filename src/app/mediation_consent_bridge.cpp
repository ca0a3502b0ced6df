/*
 * Turns the consent flow's calls into calls on the run's advert services. The two state queries
 * and the impression subscription only look at services that already exist, while starting the SDK
 * or setting a flag goes through StartAdvertising(). Each flag is kept in the bridge and
 * journalled before it is passed to the mediation layer.
 */
#include "app/mediation_consent_bridge.h"

#include "ads/ad_services.h"
#include "ads/mediation/mediation_manager.h"
#include "analytics/sdk/sdk_journal.h"
#include "app/run_services.h"

namespace zorbel {

bool MediationConsentBridge::IsInitialized() const {
  AdServices* ads = _services.Advertising();
  if (!ads) return false;
  const MediationManager& mediation = ads->Mediation();
  // Finished counts as initialised even if SdkInitialized() is false, so a caller waiting for this
  // is not held up when mediation ended without the SDK.
  return mediation.SdkInitialized() || mediation.GetState() == MediationManager::State::Finished;
}

bool MediationConsentBridge::AdvertsStarted() const {
  AdServices* ads = _services.Advertising();
  if (!ads) return false;
  auto state = ads->Mediation().GetState();
  return state == MediationManager::State::Initialised || state == MediationManager::State::Finished;
}

void MediationConsentBridge::StartInitialization() { _services.StartAdvertising(); }

void MediationConsentBridge::ShowConsentFlowForExistingUser(std::function<void()> done) {
  SdkJournal::Main().Record(kName, "show_consent_flow_for_existing_user");
  if (done) done();
}

void MediationConsentBridge::SetDoNotSell(bool doNotSell) {
  _doNotSell = doNotSell;
  SdkJournal::Main().Record(kName, "set_do_not_sell", {{"do_not_sell", doNotSell}});
  _services.StartAdvertising().Mediation().SetDoNotSell(doNotSell);
}

void MediationConsentBridge::SetHasUserConsent(bool hasUserConsent) {
  _hasUserConsent = hasUserConsent;
  SdkJournal::Main().Record(kName, "set_has_user_consent", {{"has_user_consent", hasUserConsent}});
  _services.StartAdvertising().Mediation().SetHasUserConsent(hasUserConsent);
}

kit::Subscription MediationConsentBridge::SubscribeAdImpressions(std::function<void(const Impression&)> handler) {
  AdServices* ads = _services.Advertising();
  // Before the services exist the caller gets an empty subscription and the handler is dropped; it
  // is not attached when they start later.
  if (!ads) return {};
  return ads->Mediation().ObservableAdRevenuePaid().Subscribe([handler](const std::pair<std::string, ads::AdInfo>& paid) {
    handler({paid.second.networkName, paid.second.adUnitIdentifier, paid.second.revenue});
  });
}

}  // namespace zorbel
