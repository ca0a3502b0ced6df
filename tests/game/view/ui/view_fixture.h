#pragma once
// The puzzle's models (see the model fixture) plus what the interface runs
// on: a loaded scene, the main clock, the main tween manager. Step advances
// them all as one frame of the engine would.
#include <memory>
#include <vector>

#include "game/model/puzzle_fixture.h"
#include "game/view/sound/sound_manager.h"
#include "game/view/sound/taptic_manager.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"

namespace zorbel::testing {

// A ball view that keeps the impulses it was given.
struct ForceBallView : FakeBallView {
  std::vector<kit::Vec3> forces;
  void AddForce(kit::Vec3 force) override { forces.push_back(force); }
};

class ViewFixture {
 public:
  static constexpr double kFrame = kit::Clock::kFixedFrameSeconds;

  ViewFixture() {
    ResetServices();
    kit::TweenManager::Main().KillAll();
    kit::Clock::Main().Reset();
    kit::SceneManager::Main().Register("ViewTest", [](kit::Scene&) {});
    kit::SceneManager::Main().LoadScene("ViewTest");
    kit::SceneManager::Main().Update(0);
    scene = kit::SceneManager::Main().ActiveScene();
  }
  ~ViewFixture() {
    ResetServices();
    kit::TweenManager::Main().KillAll();
    kit::Clock::Main().Reset();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      kit::Clock::Main().Advance(kFrame);
      puzzle.Step(1);
      kit::SceneManager::Main().Update(static_cast<float>(kFrame));
      kit::TweenManager::Main().Update(kFrame, kit::Clock::Main().DeltaTime());
    }
  }

  ForceBallView& AddBall(int level, kit::Vec3 position) {
    auto view = std::make_unique<ForceBallView>();
    view->object->transform.localPosition = position;
    view->presenter = puzzle.installer.MakeBallPresenter();
    view->Init(level);
    ForceBallView& ref = *view;
    puzzle.balls.push_back(std::move(view));
    return ref;
  }

  // Ends every scene, and with them the single-instance services.
  static void ResetServices() {
    kit::SceneManager::Main().Clear();
    SoundManager::ResetForTests();
    TapticManager::ResetForTests();
  }

  Puzzle puzzle;
  kit::Scene* scene = nullptr;
};

}  // namespace zorbel::testing
