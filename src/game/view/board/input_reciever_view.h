#pragma once
// The puzzle's touch receiver: turns the primary pointer into tap start,
// tapping and tap end, each with the identifier of the ball under the
// pointer (a ray from the game camera into the board's physics), and hands
// them to the presenter the input phase selects. Presses that belong to the
// UI never reach the board.
#include <functional>
#include <string>

#include "game/model/input/i_base_input_presenter.h"
#include "game/model/input/input_phase.h"
#include "game/model/input/input_phase_manager.h"
#include "kit/input/pointer.h"
#include "kit/physics/physics_world.h"
#include "kit/render3d/renderers.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"
#include "kit/ui/ui_system.h"

namespace zorbel {

// Where touches come from: the engine's pointer and UI in the game, fakes in tests.
struct TouchSource {
  const kit::Pointer* pointer = nullptr;
  const kit::UiSystem* ui = nullptr;
  std::function<kit::Vec2()> viewport;  // window size in pixels
  // The engine's pointer, UI and window.
  static TouchSource FromEngine();
};

class InputRecieverView : public kit::Component {
 public:
  // Every reference outlives the view.
  InputRecieverView(IBaseInputPresenter& ballConnectPresenter, IBaseInputPresenter& itemInputPresenter,
                    InputPhaseManager& phaseManager, const kit::PhysicsWorld& physics,
                    const kit::CameraComponent& camera, TouchSource source)
      : _ballConnectPresenter(ballConnectPresenter),
        _itemInputPresenter(itemInputPresenter),
        _phaseManager(phaseManager),
        _physics(physics),
        gameCamera(camera),
        _source(std::move(source)) {}

  void Start() override;
  void Update(float) override;

  void SwitchInputPresenter(InputPhase phase);
  IBaseInputPresenter* UsingPresenter() const { return _usingPresenter; }
  // The identifier of the ball under a window pixel, or empty.
  std::string BallAt(kit::Vec2 pixel) const;

 private:
  IBaseInputPresenter& _ballConnectPresenter;
  IBaseInputPresenter& _itemInputPresenter;
  InputPhaseManager& _phaseManager;
  const kit::PhysicsWorld& _physics;

 public:
  const kit::CameraComponent& gameCamera;

 private:
  TouchSource _source;
  IBaseInputPresenter* _usingPresenter = nullptr;
  kit::Subscription _subscription;
};

}  // namespace zorbel
