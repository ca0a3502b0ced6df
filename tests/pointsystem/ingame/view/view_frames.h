#pragma once
// One frame of a point-system view test, in the engine's order: the virtual
// clock, the fake client's answers, the scene, the point system's routines,
// the tweens, then the interface layout that hit tests and `nodes` read.
#include "kit/routine/scheduler.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"
#include "kit/ui/ui_system.h"

namespace zorbel::testing {

template <class Client>
void StepViewFrames(Client& client, kit::Scheduler& routines, kit::UiSystem& ui, kit::Vec2 window, int frames) {
  constexpr double kFrame = kit::Clock::kFixedFrameSeconds;
  for (int i = 0; i < frames; ++i) {
    kit::Clock::Main().Advance(kFrame);
    client.DeliverAll();
    kit::SceneManager::Main().Update(static_cast<float>(kFrame));
    routines.Tick();
    kit::TweenManager::Main().Update(kFrame, kit::Clock::Main().DeltaTime());
    ui.Layout(window);
  }
}

}  // namespace zorbel::testing
