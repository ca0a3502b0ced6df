#include "app/advertising.h"

#include <memory>

#include "ads/house/qz_ad_view.h"
#include "ads/mediation/ad_manager.h"
#include "ads/mediation/mediation_manager.h"
#include "ads/trap/trap_canvas.h"
#include "ads/trap/trap_initializer.h"
#include "app/app_context.h"
#include "app/country_checker.h"
#include "app/house_ad_loader.h"
#include "app/record_ad_sdk.h"
#include "app/run_services.h"
#include "app/time_manager_timers.h"
#include "consent/privacy_tracking_consent_prefs.h"
#include "kit/log/log.h"
#include "kit/app/engine.h"
#include "kit/platform/platform.h"
#include "kit/scene/scene_manager.h"
#include "shared/config/build_settings.h"
#include "shared/config/config_manager.h"

namespace zorbel {
namespace {

// Keeps the scene's house-ad loader alive with the scene.
class SceneAdvertising : public kit::Component {
 public:
  explicit SceneAdvertising(QzAdCode& code) : loader(code) {}
  HouseAdLoader loader;
};

// A scene with adverts reached without the launch and "Load" (a
// development run's --start-scene): the stored privacy choice (adverts
// without personalisation when there is none) and the built-in settings
// stand in for what they would have settled.
void StandInForTheLaunch(MediationManager& mediation, ConfigManager& config) {
  if (!mediation.PrivacyHeld()) {
    const bool approved =
        PrivacyTrackingConsentPrefs::ConsentDialogShown() && PrivacyTrackingConsentPrefs::TrackingApproved();
    kit::log::Info("ads: no launch in this run; adverts %s personalisation", approved ? "with" : "without");
    mediation.SetDoNotSell(!approved);
    mediation.SetHasUserConsent(approved);
  }
  if (!config.SheetRead()) config.MarkSheetRead();
}

// Falls back to "ja" when there is no current engine.
std::string SystemLanguage() {
  kit::Engine* engine = kit::Engine::Current();
  return engine ? engine->GetPlatform().SystemLanguage() : "ja";
}

}  // namespace

AdServices::Config AdvertisingConfig(ConfigManager& settings, ITimerService& timers) {
  const BuildSettings& b = BuildSettings::Current();
  AdServices::Config config;
  config.mediation = {b.ad_sdk_key,        b.interstitial_ad_unit_id, b.rewarded_ad_unit_id,
                      b.banner_ad_unit_id, b.rectangle_ad_unit_id,    b.is_development};
  config.sdk = AppContext::Current().ads;
  config.timers = &timers;
  config.settings = &settings;
  // The country check runs from "Load"; the puzzle started alone has none
  // and counts as outside Japan.
  config.isJapan = [] {
    auto* checker = kit::SceneManager::Main().FindObjectOfType<CountryChecker>();
    return checker && checker->IsJapan();
  };
  config.decorateSdk = DecorateAdSdk;  // --record, --replay
  return config;
}

AdServices& StartSceneAdvertising(RunServices& services) {
  AdServices& ads = services.StartAdvertising();
  StandInForTheLaunch(ads.Mediation(), services.Config());
  return ads;
}

IHouseAdLoader& BuildSceneAdvertising(kit::Scene& scene, AdServices& ads, const ConfigManager& settings) {
  scene.CreateObject("TrapInitializer")
      ->AddComponent<TrapInitializer>(
          ads.Traps(), ads.Ads(), settings, [&scene] { return MakeTrapCanvas(scene); }, SystemLanguage);
  const BuildSettings& b = BuildSettings::Current();
  QzAdCode* code = MakeQzAdView(
      scene, ads.HouseAds(),
      HouseAdSettings{b.house_ad_url, b.house_ad_id_ios, b.house_ad_id_android,
                      kit::ImageLimits{b.house_ad_image_max_side, b.house_ad_image_max_pixels}});
  return code->gameObject().AddComponent<SceneAdvertising>(*code)->loader;
}

}  // namespace zorbel
