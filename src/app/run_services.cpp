/*
 * Creates the run's services as components on objects in the persistent scene and hands out
 * references to them. The constructor makes the basic ones at once; the Start methods make the
 * others when first asked and return the same one afterwards. Services that depend on others get
 * them as constructor arguments, which fixes the order in which they come to life.
 */
#include "app/run_services.h"

#include "ads/ad_services.h"
#include "analytics/remote_config_manager.h"
#include "app/advertising.h"
#include "app/analytics_services.h"
#include "app/consent_runtime.h"
#include "app/country_checker.h"
#include "app/notification/local_notification_manager.h"
#include "app/time_manager.h"
#include "app/version_check_manager.h"
#include "game/view/sound/sound_manager.h"
#include "game/view/sound/taptic_manager.h"
#include "kit/scene/scene_manager.h"
#include "kit/scene/type_name.h"
#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"
#include "pointsystem/ingame/config/request_config_data_manager.h"
#include "pointsystem/ingame/config/request_data_manager.h"
#include "shared/config/config_manager.h"

namespace zorbel {
namespace {

// One service on an object of its own in the persistent scene.
template <class T, class... Args>
T& MakeNamed(kit::SceneManager& scenes, const std::string& name, Args&&... args) {
  // The object belongs to the scene; callers get a plain reference that is good only while the
  // scene keeps it.
  return *scenes.Persistent().CreateObject(name)->AddComponent<T>(std::forward<Args>(args)...);
}

// A single-instance service, its object named as the base names the ones it makes.
template <class T, class... Args>
T& Make(kit::SceneManager& scenes, Args&&... args) {
  return MakeNamed<T>(scenes, kit::TypeName<T>() + "(Singleton)", std::forward<Args>(args)...);
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here. The
// settings sheet takes `_downloads` and `_config`, so both must be declared before it.
RunServices::RunServices(kit::SceneManager& scenes)
    : _config(Make<ConfigManager>(scenes)),
      _timers(Make<TimeManager>(scenes)),
      _downloads(Make<RequestDataManager>(scenes)),
      _settingsSheet(Make<RequestConfigDataManager>(scenes, _downloads, _config)),
      _taptic(Make<TapticManager>(scenes)),
      _notifications(Make<LocalNotificationManager>(scenes)),
      _scenes(scenes) {}

AnalyticsServices& RunServices::StartAnalytics() {
  if (!_analytics) _analytics = &MakeNamed<AnalyticsServices>(_scenes, AnalyticsServices::kObjectName);
  return *_analytics;
}

ConsentRuntime& RunServices::StartConsent() {
  // Calling StartAnalytics in the argument list makes sure that analytics exists before the
  // consent object is built.
  if (!_consent) _consent = &MakeNamed<ConsentRuntime>(_scenes, ConsentRuntime::kObjectName, StartAnalytics(), *this);
  return *_consent;
}

// These three services are reached through their own Instance(), so no pointer to them is kept
// here.
CountryChecker& RunServices::StartCountryCheck() { return *CountryChecker::Instance(); }
VersionCheckManager& RunServices::StartVersionCheck() { return *VersionCheckManager::Instance(); }
SoundManager& RunServices::StartSound() { return *SoundManager::Instance(); }

AdServices& RunServices::StartAdvertising() {
  if (!_ads) _ads = &MakeNamed<AdServices>(_scenes, AdServices::kObjectName, AdvertisingConfig(_config, _adTimers));
  return *_ads;
}

// One of the two quitting is enough.
bool RunServices::Ending() { return ConfigManager::IsQuitting() || TimeManager::IsQuitting(); }

// Works on process-wide state only. The pointers that a living RunServices has stored are not
// cleared, so a test needs a fresh one afterwards.
void RunServices::ResetForTests() {
  kit::SceneManager::Main().Clear();
  kit::TweenManager::Main().KillAll();
  kit::Clock::Main().Reset();
  // The app shell's.
  TimeManager::ResetForTests();
  CountryChecker::ResetForTests();
  VersionCheckManager::ResetForTests();
  LocalNotificationManager::ResetForTests();
  // Below it: settings, downloads, sound, analytics' remote configuration.
  ConfigManager::ResetForTests();
  RequestDataManager::ResetForTests();
  RequestConfigDataManager::ResetForTests();
  SoundManager::ResetForTests();
  TapticManager::ResetForTests();
  RemoteConfigManager::ResetForTests();
  // The adverts' (and the settings sheet again: it lies below them).
  AdServices::ResetForTests();
}

}  // namespace zorbel
