#pragma once
// The change item's picture of two balls trading places, played once when
// its object starts: both balls grow from the middle (0.3 s, out-back) back
// to their own depth, step apart to depth -1.05 and +1.05 (0.5 s, linear),
// then each lands on the other's depth (0.4 s, out-back), and the particle
// effect of each ball's child named "effect" plays.
#include "kit/math/vec.h"
#include "kit/routine/scheduler.h"
#include "kit/scene/component.h"
#include "kit/scene/game_object.h"

namespace zorbel {

class SwitchBall_effect : public kit::Component {
 public:
  static constexpr float kGrowSeconds = 0.3f;
  static constexpr float kApartDepth = 1.05f;
  static constexpr float kApartSeconds = 0.5f;
  static constexpr float kLandSeconds = 0.4f;

  // `ballA`, `ballB`: children of `body`, each with a child named "effect"
  // that holds the particle effect to play (see SwitchBallSparkle).
  SwitchBall_effect(kit::GameObject* /*body*/, kit::GameObject* ballA, kit::GameObject* ballB)
      : _ballA(ballA), _ballB(ballB) {}
  void Start() override;

  kit::Vec3 startA{}, startB{};

 private:
  kit::Routine Play();
  kit::GameObject* _ballA;
  kit::GameObject* _ballB;
};

}  // namespace zorbel
