/*
 * Fills the gauge at a constant rate, set on waking and set again once when the configuration wait
 * ends.
 */
#include "app/launch/launch_loading_screen.h"

#include <algorithm>

#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "kit/ui/ui_image.h"

namespace zorbel {

void LaunchLoadingScreen::Awake() {
  kit::SceneManager::Main().DontDestroyOnLoad(&gameObject());
  // An empty gauge gets 1.0 / 5 = 0.2 per second; one that starts at 0.5 gets 0.1, so both are
  // full after 5 s.
  _rate = (1.0 - gage.fillAmount) / kFillSeconds;
}

void LaunchLoadingScreen::Update(float) {
  if (!_finishing && _configHasLoaded && _configHasLoaded()) {
    _finishing = true;
    kit::SceneManager& scenes = kit::SceneManager::Main();
    if (kit::Scene* active = scenes.ActiveScene()) scenes.MoveToScene(&gameObject(), *active);
    // Worked out from the fill reached so far: at 0.4 the remaining 0.6 runs at 2 per second.
    _rate = (1.0 - gage.fillAmount) / kFinishSeconds;
  }
  // Real time, so a changed time scale does not slow the gauge; the min below stops a long frame
  // from overshooting 1.
  const double dt = kit::Clock::Main().UnscaledDeltaTime();
  gage.fillAmount = static_cast<float>(std::min(1.0, gage.fillAmount + _rate * dt));
}

float LaunchLoadingScreen::Value() const { return gage.fillAmount; }

LaunchLoadingScreen* LaunchLoadingScreen::Find() {
  return kit::SceneManager::Main().FindObjectOfType<LaunchLoadingScreen>();
}

}  // namespace zorbel
