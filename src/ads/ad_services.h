#pragma once
// The advertising services of a run, made once and kept across scene
// loads: the mediation SDK with what the player sees of it, the mediation
// and advert managers, the trap counter and the house-ad manager. Start
// makes them (later calls only answer them), and the launch of the app
// starts the SDK.
#include <functional>
#include <string>

#include "ads/mediation/i_timer_service.h"
#include "ads/mediation/mediation_settings.h"
#include "ads/mediation/sdk/local_ad_settings.h"

namespace zorbel {

class AdManager;
class MediationManager;
class TrapAdManager;
class QzADManager;
namespace ads {
class IMediationSdk;
class LocalMediationSdk;
}

class AdServices {
 public:
  struct Config {
    MediationSettings mediation;
    ads::LocalAdSettings sdk;         // how the local SDK behaves (--ads)
    ITimerService* timers = nullptr;  // must live for the run
    std::function<bool()> isJapan;
    // Wraps the SDK the managers talk to (a recording of its results); the
    // wrapper lives for the run. Empty: the SDK itself.
    std::function<ads::IMediationSdk*(ads::IMediationSdk&)> decorateSdk;
  };

  // Makes the services once per run and starts the SDK.
  static void Start(const Config& config);
  static bool IsStarted();

  static AdManager* Ads();
  static MediationManager* Mediation();
  static TrapAdManager* Traps();
  static QzADManager* HouseAds();
  // The local SDK, when the run has one.
  static ads::LocalMediationSdk* LocalSdk();
};

}  // namespace zorbel
