#pragma once
// Tweens of scene objects and plain values. Each returns a handle for delay,
// ease, loops and completion; the object (or `target`) owns the tween, so
// destroying it kills the tween. Start values are read when the delay ends.
#include "kit/math/vec.h"
#include "kit/scene/game_object.h"
#include "kit/tween/tween_manager.h"

namespace kit {

TweenHandle DoLocalMove(GameObject& obj, Vec3 to, double seconds);
TweenHandle DoMove(GameObject& obj, Vec3 world_to, double seconds);
TweenHandle DoScale(GameObject& obj, Vec3 to, double seconds);
inline TweenHandle DoScale(GameObject& obj, float to, double seconds) {
  return DoScale(obj, Vec3{to, to, to}, seconds);
}
TweenHandle DoLocalRotate(GameObject& obj, Vec3 euler_degrees_to, double seconds);
TweenHandle DoAnchorPos(GameObject& obj, Vec2 to, double seconds);

// A float somewhere (an image's fill amount, a group's alpha), owned by `target`.
TweenHandle DoFloat(const void* target, float& value, float to, double seconds);
inline TweenHandle DoFill(const void* target, float& fill, float to, double seconds) {
  return DoFloat(target, fill, to, seconds);
}
inline TweenHandle DoFade(const void* target, float& alpha, float to, double seconds) {
  return DoFloat(target, alpha, to, seconds);
}
TweenHandle DoColor(const void* target, Color& value, Color to, double seconds);

// A delayed call (a tween with no value).
TweenHandle DelayedCall(const void* target, double seconds, std::function<void()> call);

}  // namespace kit
