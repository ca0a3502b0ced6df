#pragma once
// A loaded empty scene on the main clock and tween manager, stepped frame by
// frame as the engine would, with the app shell's single-instance services
// reset before and after (the run's one reset).
#include "app/country_checker.h"
#include "app/run_services.h"
#include "app/version_check_manager.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"
#include "shared/config/config_manager.h"

namespace zorbel::testing {

class AppFixture {
 public:
  static constexpr double kFrame = kit::Clock::kFixedFrameSeconds;

  AppFixture() {
    Reset();
    kit::SceneManager::Main().Register("AppTest", [](kit::Scene&) {});
    kit::SceneManager::Main().LoadScene("AppTest");
    kit::SceneManager::Main().Update(0);
    scene = kit::SceneManager::Main().ActiveScene();
  }
  ~AppFixture() { Reset(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      kit::Clock::Main().Advance(kFrame);
      kit::SceneManager::Main().Update(static_cast<float>(kFrame));
      kit::TweenManager::Main().Update(kFrame, kit::Clock::Main().DeltaTime());
    }
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

  static void Reset() { RunServices::ResetForTests(); }

  kit::Scene* scene = nullptr;
};

}  // namespace zorbel::testing
