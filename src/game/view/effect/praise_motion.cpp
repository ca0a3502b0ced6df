/*
 * Runs the praise movement as separate tweens on one object, so that depth, height, scale and
 * rotation advance side by side. Play only starts them and returns; Hide stops them through the
 * object, the target they share.
 */
#include "game/view/effect/praise_motion.h"

#include <memory>

#include "kit/scene/tweens.h"

namespace zorbel {
namespace {

// One coordinate of the local position, leaving the others as they are then.
kit::TweenHandle MoveAxis(kit::GameObject& obj, int axis, float to, double seconds) {
  kit::GameObject* o = &obj;
  // Shared by both callbacks, which run after this function has returned: the first stores the
  // starting coordinate, the second blends from it.
  auto from = std::make_shared<float>();
  auto at = [axis](kit::Vec3& v) -> float& { return axis == 1 ? v.y : v.z; };
  return kit::TweenManager::Main().Create(
      o, seconds, [o, from, at] { *from = at(o->transform.localPosition); },
      [o, from, at, to](float p) { at(o->transform.localPosition) = *from + (to - *from) * p; });
}

}  // namespace

void PraiseMotion::Play(kit::GameObject& obj, kit::Vec3 rest, float& spin) {
  MoveAxis(obj, 2, kFrontZ, kFrontSeconds).SetEase(kit::Ease::OutSine).SetUnscaled();
  // Starts at 0.6 + 0.6 = 1.2 s and ends at 1.8 s, well after the 1 s rise.
  MoveAxis(obj, 2, rest.z, kBackSeconds)
      .SetDelay(kFrontSeconds + kHoldSeconds)
      .SetEase(kit::Ease::OutBack)
      .SetUnscaled();
  obj.transform.localScale = {0, 0, 0};
  kit::DoScale(obj, kScale, kScaleSeconds).SetUnscaled();
  kit::GameObject* o = &obj;
  // The tween writes through this pointer, so the caller's variable must live until the tween ends
  // or is killed.
  float* angle = &spin;
  *angle = 0;
  kit::TweenManager::Main()
      .Create(
          o, kRiseSeconds, [] {},
          [o, angle](float p) {
            *angle = kSpinDegrees * p;
            // The last angle, 1800 degrees, is five whole turns, so the object ends upright.
            o->transform.localRotation = kit::Quat::FromEuler({*angle, 0, 0});
          })
      .SetEase(kit::Ease::InOutSine)
      .SetUnscaled();
  MoveAxis(obj, 1, kRiseY, kRiseSeconds).SetEase(kit::Ease::InOutSine).SetUnscaled();
}

void PraiseMotion::Hide(kit::GameObject& obj, kit::Vec3 rest, float& spin) {
  // The tweens go first, since a running one would overwrite the values reset below.
  kit::TweenManager::Main().KillTarget(&obj);
  obj.transform.localPosition = rest;
  obj.transform.localScale = {0, 0, 0};
  obj.transform.localRotation = {};
  spin = 0;
}

}  // namespace zorbel
