#pragma once
// The movement shared by the praise animation and the text animation: from
// where the object rests it comes forward and goes back, grows from nothing,
// spins about its X axis and rises, all at once:
//   local z to -6 in 0.6 s (out-sine), then, 0.6 s later, back in 0.6 s (out-back);
//   scale 0 to 0.5 in 0.3 s; rotation to 1800 degrees about X in 1 s (in-out-sine);
//   local y to 4 in 1 s (in-out-sine).
// Tweens run on real time and belong to the object.
#include "kit/math/vec.h"
#include "kit/scene/game_object.h"

namespace zorbel {

struct PraiseMotion {
  static constexpr float kFrontZ = -6.0f;
  static constexpr float kFrontSeconds = 0.6f;
  static constexpr float kHoldSeconds = 0.6f;
  static constexpr float kBackSeconds = 0.6f;
  static constexpr float kScale = 0.5f;
  static constexpr float kScaleSeconds = 0.3f;
  static constexpr float kSpinDegrees = 1800.0f;
  static constexpr float kRiseY = 4.0f;
  static constexpr float kRiseSeconds = 1.0f;

  // Starts the movement of `obj` from `rest` (its local position at rest);
  // `spin` receives the rotation angle, which may pass 360 degrees.
  static void Play(kit::GameObject& obj, kit::Vec3 rest, float& spin);
  // Back at rest, hidden (scale 0), no rotation.
  static void Hide(kit::GameObject& obj, kit::Vec3 rest, float& spin);
};

}  // namespace zorbel
