#pragma once
// What the consent flow needs of the ad mediation SDK: its start-up, its
// consent form for existing users, its two privacy flags and its reports of
// ad impressions. The app implements it over the advertising layer.
#include <functional>
#include <string>

#include "kit/stream/subscription.h"

namespace zorbel {

class IMediationConsentSdk {
 public:
  virtual ~IMediationConsentSdk() = default;
  virtual bool IsInitialized() const = 0;
  // Sets the SDK key and starts the initialisation (the SDK runs its own
  // consent flow meanwhile where it applies); nothing when it is running.
  virtual void StartInitialization() = 0;
  // Shows the consent form for an existing user; `done` runs when it closes.
  virtual void ShowConsentFlowForExistingUser(std::function<void()> done) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetHasUserConsent(bool hasUserConsent) = 0;
  struct Impression {
    std::string network;
    std::string adUnit;
    double revenue = 0;
  };
  virtual kit::Subscription SubscribeAdImpressions(std::function<void(const Impression&)> handler) = 0;
};

}  // namespace zorbel
