#pragma once
// A loaded empty scene stepped frame by frame on the virtual clock, with the
// advertising services reset before and after: a settings sheet of the
// test's choosing, the country check and the app's named timers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/house/network_manager.h"
#include "ads/house/qz_ad_manager.h"
#include "ads/mediation/ad_manager.h"
#include "ads/mediation/ad_util.h"
#include "ads/mediation/i_timer_service.h"
#include "ads/mediation/mediation_manager.h"
#include "ads/trap/trap_ad_manager.h"
#include "app/country_checker.h"
#include "app/time_manager.h"
#include "kit/prefs/player_prefs.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"
#include "shared/config/config_manager.h"

namespace zorbel::testing {

// The app's TimeManager behind the interface the advert manager uses.
class TimeManagerTimers : public ITimerService {
 public:
  void SetNewTimer(const std::string& name) override { TimeManager::Instance()->SetNewTimer(name); }
  void ResetTimer(const std::string& name) override { TimeManager::Instance()->ResetTimer(name); }
  float GetTime(const std::string& name) const override { return TimeManager::Instance()->GetTime(name); }
  void Pause() override { TimeManager::Instance()->Pause(); }
  void Restart() override { TimeManager::Instance()->Restart(); }
};

class AdsFixture : public ::testing::Test {
 public:
  static constexpr double kFrame = kit::Clock::kFixedFrameSeconds;

  AdsFixture() { Restart(); }
  ~AdsFixture() override { Reset(); }

  // A new run: every service and the scene made again.
  void Restart() {
    Reset();
    kit::PlayerPrefs::UseInMemory();
    kit::SceneManager::Main().Register("AdsTest", [](kit::Scene&) {});
    kit::SceneManager::Main().LoadScene("AdsTest");
    kit::SceneManager::Main().Update(0);
    scene = kit::SceneManager::Main().ActiveScene();
    TimeManager::Instance();
    SetSheet("{}");
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      kit::Clock::Main().Advance(kFrame);
      kit::SceneManager::Main().Update(kit::Clock::Main().DeltaTime());
      kit::TweenManager::Main().Update(kFrame, kit::Clock::Main().DeltaTime());
    }
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

  // The settings sheet (read, as after the start-up's request), and
  // whether the device is in Japan.
  void SetSheet(const std::string& json, bool japan = true) {
    ConfigManager::Instance()->SetJson(json);
    ConfigManager::Instance()->MarkSheetRead();
    _japan = japan;
    ConfigManager::Instance()->SetIsJapanSource([this] { return _japan; });
  }
  bool Japan() const { return _japan; }

  // The user's privacy choice as the consent step hands it over: without
  // it no advert is asked for.
  static void HoldPrivacy(MediationManager& mediation, bool personalised = true) {
    mediation.SetDoNotSell(!personalised);
    mediation.SetHasUserConsent(personalised);
  }

  // A configured advert manager on `mediation`.
  AdManager& MakeAdManager(MediationManager& mediation) {
    AdManager* ads = AdManager::Instance();
    ads->Configure({&mediation, &timers, [this] { return _japan; }});
    return *ads;
  }

  static void Reset() {
    kit::SceneManager::Main().Clear();
    kit::TweenManager::Main().KillAll();
    kit::Clock::Main().Reset();
    ConfigManager::ResetForTests();
    CountryChecker::ResetForTests();
    TimeManager::ResetForTests();
    MediationManager::ResetForTests();
    AdManager::ResetForTests();
    TrapAdManager::ResetForTests();
    QzADManager::ResetForTests();
    NetworkManager::getInstance().Reset();
    AdUtil::ResetForTests();
  }

  kit::Scene* scene = nullptr;
  TimeManagerTimers timers;

 private:
  bool _japan = true;
};

}  // namespace zorbel::testing
