#include "app/mediation_consent_bridge.h"

#include "ads/ad_services.h"
#include "ads/mediation/mediation_manager.h"
#include "analytics/sdk/sdk_journal.h"
#include "app/advertising.h"

namespace zorbel {
namespace {

MediationManager* StartedMediation() {
  StartAdvertising();
  return AdServices::Mediation();
}

}  // namespace

bool MediationConsentBridge::IsInitialized() const {
  MediationManager* mediation = AdServices::Mediation();
  if (!mediation) return false;
  return mediation->SdkInitialized() || mediation->GetState() == MediationManager::State::Finished;
}

bool MediationConsentBridge::AdvertsStarted() {
  MediationManager* mediation = AdServices::Mediation();
  if (!mediation) return false;
  auto state = mediation->GetState();
  return state == MediationManager::State::Initialised || state == MediationManager::State::Finished;
}

void MediationConsentBridge::StartInitialization() { StartAdvertising(); }

void MediationConsentBridge::ShowConsentFlowForExistingUser(std::function<void()> done) {
  SdkJournal::Main().Record(kName, "show_consent_flow_for_existing_user");
  if (done) done();
}

void MediationConsentBridge::SetDoNotSell(bool doNotSell) {
  _doNotSell = doNotSell;
  SdkJournal::Main().Record(kName, "set_do_not_sell", {{"do_not_sell", doNotSell}});
  if (MediationManager* mediation = StartedMediation()) mediation->SetDoNotSell(doNotSell);
}

void MediationConsentBridge::SetHasUserConsent(bool hasUserConsent) {
  _hasUserConsent = hasUserConsent;
  SdkJournal::Main().Record(kName, "set_has_user_consent", {{"has_user_consent", hasUserConsent}});
  if (MediationManager* mediation = StartedMediation()) mediation->SetHasUserConsent(hasUserConsent);
}

kit::Subscription MediationConsentBridge::SubscribeAdImpressions(std::function<void(const Impression&)> handler) {
  MediationManager* mediation = AdServices::Mediation();
  if (!mediation) return {};
  return mediation->ObservableAdRevenuePaid().Subscribe([handler](const std::pair<std::string, ads::AdInfo>& paid) {
    handler({paid.second.networkName, paid.second.adUnitIdentifier, paid.second.revenue});
  });
}

}  // namespace zorbel
