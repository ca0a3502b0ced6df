#pragma once
// The consent flow's view of the ad mediation SDK, over the run's advert
// services: starting the SDK starts them; the privacy flags go to the
// mediation layer, which asks for no advert before it holds both, and are
// recorded in the SDK journal with the existing user's consent form (the
// local mediation SDK has no consent form of its own: it closes at once).
#include <optional>

#include "consent/tools/i_mediation_consent_sdk.h"

namespace zorbel {

class RunServices;

class MediationConsentBridge : public IMediationConsentSdk {
 public:
  static constexpr const char* kName = "mediation";

  // `services` start the adverts and must outlive the bridge.
  explicit MediationConsentBridge(RunServices& services) : _services(services) {}

  bool IsInitialized() const override;
  // The adverts have started: the SDK is up and holds the privacy choice
  // (or the build has no adverts).
  bool AdvertsStarted() const;
  void StartInitialization() override;
  void ShowConsentFlowForExistingUser(std::function<void()> done) override;
  void SetDoNotSell(bool doNotSell) override;
  void SetHasUserConsent(bool hasUserConsent) override;
  kit::Subscription SubscribeAdImpressions(std::function<void(const Impression&)> handler) override;

  std::optional<bool> DoNotSell() const { return _doNotSell; }
  std::optional<bool> HasUserConsent() const { return _hasUserConsent; }

 private:
  RunServices& _services;
  std::optional<bool> _doNotSell;
  std::optional<bool> _hasUserConsent;
};

}  // namespace zorbel
