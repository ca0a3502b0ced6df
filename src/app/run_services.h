#pragma once
// The run's single-instance services, made in one fixed order where the game
// starts (RunGame) and handed to the scene builders, which take their
// references from here. They live in the persistent scene for the whole run.
//
// Made at once, in this order: the settings sheet (ConfigManager), the named
// timers (TimeManager), the download utility and the settings sheet's
// download on it, haptics, local notifications. None of them does anything
// before it is used.
//
// The others begin work of their own the moment they run: the analytics
// services open the journal and tag the first session, the consent runtime
// takes over the tracking tools, the region check sends its request, the
// update check reads the sheet, the sound service starts the music, the
// advert services start the mediation SDK. They are
// made by the scene that begins that work, through the Start... calls below,
// at the moment they always began (a run started at another scene does
// without the ones it never asks for); a second call answers the same one.
#include "app/time_manager_timers.h"
#include "pointsystem/screens/common/screens_environment.h"

namespace kit {
class SceneManager;
}  // namespace kit

namespace zorbel {

class AdServices;
class AnalyticsServices;
class ConfigManager;
class ConsentRuntime;
class CountryChecker;
class LocalNotificationManager;
class RequestConfigDataManager;
class RequestDataManager;
class SoundManager;
class TapticManager;
class TimeManager;
class VersionCheckManager;

class RunServices {
 public:
  explicit RunServices(kit::SceneManager& scenes);
  RunServices(const RunServices&) = delete;
  RunServices& operator=(const RunServices&) = delete;

  ConfigManager& Config() const { return _config; }
  TimeManager& Timers() const { return _timers; }
  RequestDataManager& Downloads() const { return _downloads; }
  RequestConfigDataManager& SettingsSheet() const { return _settingsSheet; }
  TapticManager& Taptic() const { return _taptic; }
  LocalNotificationManager& Notifications() const { return _notifications; }
  // What the point-system screens take from the app (filled when the scenes
  // are registered).
  screens::ScreensEnvironment& PointScreens() { return _pointScreens; }

  // The launch, "Load" and "Main" scenes.
  AnalyticsServices& StartAnalytics();
  // The launch scene; on the analytics services.
  ConsentRuntime& StartConsent();
  CountryChecker& StartCountryCheck();
  VersionCheckManager& StartVersionCheck();
  SoundManager& StartSound();
  // The launch scene when its consent step is over, "Load", or "Main" when
  // the run began there: the advert services, whose SDK starts with them.
  AdServices& StartAdvertising();
  // The advert services once started; null before.
  AdServices* Advertising() const { return _ads; }

  // True once the app quits and the services are going away: no scene is
  // built from them any more.
  static bool Ending();

  // The one reset of tests: clears the scenes, the tweens and the main
  // clock, and forgets every single-instance service of the run (the app's
  // and those of the subsystems below it, the adverts' included) with their
  // static state, so that the next run starts as a fresh program would.
  static void ResetForTests();

 private:
  ConfigManager& _config;
  TimeManager& _timers;
  RequestDataManager& _downloads;
  RequestConfigDataManager& _settingsSheet;
  TapticManager& _taptic;
  LocalNotificationManager& _notifications;
  kit::SceneManager& _scenes;
  AnalyticsServices* _analytics = nullptr;
  ConsentRuntime* _consent = nullptr;
  TimeManagerTimers _adTimers;
  screens::ScreensEnvironment _pointScreens;
  AdServices* _ads = nullptr;
};

}  // namespace zorbel
