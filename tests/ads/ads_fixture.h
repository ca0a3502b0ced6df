#pragma once
// A loaded empty scene stepped frame by frame on the virtual clock, with the
// advertising services reset before and after (one call): a settings sheet
// of the test's choosing, a country of its choosing and named timers of real
// time as the app keeps them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/ad_services.h"
#include "ads/house/qz_ad_manager.h"
#include "ads/mediation/ad_manager.h"
#include "ads/mediation/ad_util.h"
#include "ads/mediation/i_timer_service.h"
#include "ads/mediation/mediation_manager.h"
#include "ads/trap/trap_ad_manager.h"
#include "kit/prefs/player_prefs.h"
#include "kit/scene/component.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"
#include "shared/config/config_manager.h"

namespace zorbel::testing {

// Named timers as the app keeps them: real (unscaled) time added up each
// frame in floats, counting on while the game-time scale is 0; pausing sets
// that scale to 0 and restarting gives back the scale found at creation.
class RealTimeTimers : public kit::Component, public ITimerService {
 public:
  void Awake() override { _defaultTimeScale = kit::Clock::Main().TimeScale(); }
  void Update(float) override {
    const float real = kit::Clock::Main().UnscaledDeltaTime();
    for (auto& [name, seconds] : _timers) seconds += real;
  }
  void SetNewTimer(const std::string& name) override { _timers.try_emplace(name, 0.0f); }
  void ResetTimer(const std::string& name) override { _timers[name] = 0.0f; }
  float GetTime(const std::string& name) const override {
    auto it = _timers.find(name);
    return it == _timers.end() ? 0.0f : it->second;
  }
  void Pause() override { kit::Clock::Main().SetTimeScale(0); }
  void Restart() override { kit::Clock::Main().SetTimeScale(_defaultTimeScale); }

 private:
  std::map<std::string, float> _timers;
  float _defaultTimeScale = 1.0f;
};

// The named timers of the fixture's run, wherever they live now.
class FixtureTimers : public ITimerService {
 public:
  void Use(RealTimeTimers* timers) { _timers = timers; }
  void SetNewTimer(const std::string& name) override { _timers->SetNewTimer(name); }
  void ResetTimer(const std::string& name) override { _timers->ResetTimer(name); }
  float GetTime(const std::string& name) const override { return _timers->GetTime(name); }
  void Pause() override { _timers->Pause(); }
  void Restart() override { _timers->Restart(); }

 private:
  RealTimeTimers* _timers = nullptr;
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
    // Kept across scene loads, as the app's are.
    timers.Use(kit::SceneManager::Main().Persistent().CreateObject("Timers")->AddComponent<RealTimeTimers>());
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
    ads->Configure({&mediation, &timers, ConfigManager::Instance(), [this] { return _japan; }});
    return *ads;
  }

  static void Reset() { AdServices::ResetForTests(); }

  kit::Scene* scene = nullptr;
  FixtureTimers timers;

 private:
  bool _japan = true;
};

}  // namespace zorbel::testing
