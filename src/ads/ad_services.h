#pragma once
// The advertising services of a run, made once when the adverts start and
// kept across scene loads: the mediation SDK with what the player sees of it
// (on this object), then the mediation and advert managers, the trap counter
// and the house-ad manager, each on an object of its own. The SDK starts as
// soon as they are made (the launch is done when the adverts start).
#include <functional>
#include <string>

#include "ads/mediation/i_timer_service.h"
#include "ads/mediation/mediation_settings.h"
#include "ads/mediation/sdk/local_ad_settings.h"
#include "kit/scene/component.h"

namespace zorbel {

class AdManager;
class ConfigManager;
class MediationManager;
class TrapAdManager;
class QzADManager;
namespace ads {
class IMediationSdk;
class LocalAdOverlay;
class LocalMediationSdk;
}  // namespace ads

class AdServices : public kit::Component {
 public:
  // The object the services live on.
  static constexpr const char* kObjectName = "AdMediation";

  struct Config {
    MediationSettings mediation;
    ads::LocalAdSettings sdk;          // how the local SDK behaves (--ads)
    ITimerService* timers = nullptr;   // must live for the run
    ConfigManager* settings = nullptr; // the settings sheet; must live for the run
    std::function<bool()> isJapan;
    // Wraps the SDK the managers talk to (a recording of its results); the
    // wrapper lives for the run. Empty: the SDK itself.
    std::function<ads::IMediationSdk*(ads::IMediationSdk&)> decorateSdk;
  };

  explicit AdServices(Config config) : _config(std::move(config)) {}
  // Makes the services and starts the SDK.
  void Awake() override;

  AdManager& Ads() const { return *_ads; }
  MediationManager& Mediation() const { return *_mediation; }
  TrapAdManager& Traps() const { return *_traps; }
  QzADManager& HouseAds() const { return *_houseAds; }
  ads::LocalMediationSdk& LocalSdk() const;

  // The reset of tests at and below the adverts: clears the scenes, the
  // tweens and the main clock, and forgets the settings sheet and every
  // advert service with its static state (the popup counters included), so
  // that the next run starts as a fresh program would.
  static void ResetForTests();

 private:
  Config _config;
  ads::LocalAdOverlay* _overlay = nullptr;
  MediationManager* _mediation = nullptr;
  AdManager* _ads = nullptr;
  TrapAdManager* _traps = nullptr;
  QzADManager* _houseAds = nullptr;
};

}  // namespace zorbel
