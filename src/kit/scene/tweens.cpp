/*
 * Turns a change of an object's placement, or of a plain float or colour, into a tween of the main
 * TweenManager. Nearly all the work is in two closures: one stores the start value once the delay
 * is over, the other writes a blend of start and end for the progress it is given. They share the
 * start through a heap cell, because the tween runs on after the call that made it. Both hold raw
 * pointers, so the animated value must live as long as its tween.
 */
#include "kit/scene/tweens.h"

#include <memory>

namespace kit {
namespace {
TweenManager& M() { return TweenManager::Main(); }

template <class V, class Get, class Set>
TweenHandle Animate(const void* target, V to, double seconds, Get get, Set set) {
  auto from = std::make_shared<V>();
  return M().Create(
      target, seconds, [from, get] { *from = get(); }, [from, to, set](float p) { set(Lerp(*from, to, p)); });
}
}  // namespace

TweenHandle DoLocalMove(GameObject& obj, Vec3 to, double seconds) {
  GameObject* o = &obj;
  return Animate(
      o, to, seconds, [o] { return o->transform.localPosition; }, [o](Vec3 v) { o->transform.localPosition = v; });
}

TweenHandle DoMove(GameObject& obj, Vec3 to, double seconds) {
  GameObject* o = &obj;
  return Animate(
      o, to, seconds, [o] { return o->WorldPosition(); }, [o](Vec3 v) { o->SetWorldPosition(v); });
}

TweenHandle DoScale(GameObject& obj, Vec3 to, double seconds) {
  GameObject* o = &obj;
  return Animate(
      o, to, seconds, [o] { return o->transform.localScale; }, [o](Vec3 v) { o->transform.localScale = v; });
}

TweenHandle DoLocalRotate(GameObject& obj, Vec3 to, double seconds) {
  GameObject* o = &obj;
  // The end angles are blended as given, so going from 0 to 360 makes a full turn.
  return Animate(
      o, to, seconds, [o] { return o->transform.localRotation.ToEuler(); },
      [o](Vec3 v) { o->transform.localRotation = Quat::FromEuler(v); });
}

TweenHandle DoAnchorPos(GameObject& obj, Vec2 to, double seconds) {
  GameObject* o = &obj;
  auto from = std::make_shared<Vec2>();
  return M().Create(
      o, seconds, [o, from] { *from = o->Rect().anchoredPosition; },
      [o, from, to](float p) {
        o->Rect().anchoredPosition = {Lerp(from->x, to.x, p), Lerp(from->y, to.y, p)};
      });
}

TweenHandle DoFloat(const void* target, float& value, float to, double seconds) {
  float* v = &value;
  return Animate(
      target, to, seconds, [v] { return *v; }, [v](float x) { *v = x; });
}

TweenHandle DoColor(const void* target, Color& value, Color to, double seconds) {
  Color* v = &value;
  return Animate(
      target, to, seconds, [v] { return *v; }, [v](Color c) { *v = c; });
}

TweenHandle DelayedCall(const void* target, double seconds, std::function<void()> call) {
  auto h = M().Create(target, 0, nullptr, nullptr);
  h.SetDelay(seconds).OnComplete(std::move(call));
  return h;
}

}  // namespace kit
