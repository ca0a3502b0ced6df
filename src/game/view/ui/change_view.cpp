/*
 * Plays the swap of two balls as a routine that alternates tweens with real-time waits. ShowEffect
 * finds the two objects and starts Swap, which moves them forward, across and back down. Fronted
 * turns board positions into positions nearer the camera, and MoveInside uses it for both the
 * target and the walls. Between steps the routine holds the balls only weakly and looks them up
 * again after each wait.
 */
#include "game/view/ui/change_view.h"

#include <algorithm>
#include <memory>

#include "game/view/ui/item_icon_effect.h"
#include "kit/routine/awaitables.h"
#include "kit/scene/game_object.h"
#include "kit/scene/tweens.h"

namespace zorbel {
namespace {

// An unknown ball and a view without an object both give an empty pointer, which callers see as
// expired.
std::weak_ptr<kit::GameObject> ObjectOf(const BallViewProvider& balls, const std::string& uuid) {
  IBallView* view = balls.GetView(uuid);
  if (!view || !view->BallObject()) return {};
  return view->BallObject()->weak_from_this();
}

void MoveTo(kit::GameObject& ball, kit::Vec3 to, float seconds) {
  kit::DoLocalMove(ball, to, seconds).SetEase(kit::Ease::OutBack).SetUnscaled();
}

}  // namespace

// Slides the point along the line from the camera through it until z is `depth`. With the eye at x
// 0, z -10, a point at x 4, z 0 goes to x 2 at depth -5, as k = 5 / 10.
kit::Vec3 ChangeView::Fronted(kit::Vec3 at, float depth) const {
  if (!Deps().cameraPosition) return {at.x, at.y, depth};
  kit::Vec3 eye = Deps().cameraPosition();
  float along = at.z - eye.z;
  // A point level with the eye or behind it has no usable line of sight, and the division below
  // would blow up or flip sign; only the depth changes then.
  if (along <= 0.001f) return {at.x, at.y, depth};
  float k = (depth - eye.z) / along;
  return {eye.x + (at.x - eye.x) * k, eye.y + (at.y - eye.y) * k, depth};
}

void ChangeView::MoveInside(kit::GameObject& ball, kit::Vec3 to, float seconds) const {
  const BoardLayout* layout = Deps().layout;
  if (!layout) {
    MoveTo(ball, to, seconds);
    return;
  }
  // The box's ball centres, seen from the camera at the depth of `to`.
  kit::Vec3 low = Fronted({layout->Left() + layout->ballRadius, layout->floorY + layout->ballRadius, 0}, to.z);
  kit::Vec3 high = Fronted({layout->Right() - layout->ballRadius, layout->lidY - layout->ballRadius, 0}, to.z);
  kit::GameObject* b = &ball;
  // Shared by the two callbacks: the first stores the start position, the second reads it on each
  // step.
  auto from = std::make_shared<kit::Vec3>();
  kit::TweenManager::Main()
      .Create(
          b, seconds, [b, from] { *from = b->transform.localPosition; },
          [b, from, to, low, high](float p) {
            kit::Vec3 at = *from + (to - *from) * p;
            // The bounds are widened to include `to`, so a target beyond a wall is still reached
            // and the lower bound never exceeds the upper, as std::clamp requires. With the wall
            // at 3.1, a move from 1 to 3 at p = 1.1 gives 3.2 and is held at 3.1.
            at.x = std::clamp(at.x, std::min(low.x, to.x), std::max(high.x, to.x));
            at.y = std::clamp(at.y, std::min(low.y, to.y), std::max(high.y, to.y));
            b->transform.localPosition = at;
          })
      .SetEase(kit::Ease::OutBack)
      .SetUnscaled();
}

void ChangeView::ShowEffect(const ItemEffect& effect) {
  if (effect.Uuids.size() < 2) return;
  auto a = ObjectOf(Deps().balls, effect.Uuids[0]);
  auto b = ObjectOf(Deps().balls, effect.Uuids[1]);
  if (a.expired() || b.expired()) return;
  StartRoutine(Swap(std::move(a), std::move(b)));
}

kit::Routine ChangeView::Swap(std::weak_ptr<kit::GameObject> weakA, std::weak_ptr<kit::GameObject> weakB) {
  {
    auto a = weakA.lock(), b = weakB.lock();
    kit::Vec3 mid = (a->transform.localPosition + b->transform.localPosition) * 0.5f;
    mid.z -= kFrontOffset;
    ItemIconEffect::Create(Deps().effectParent, ItemType::Change, mid, Deps().config.ItemIconEffectTime);
    Impact(ImpactFeedback::Light);
  }
  co_await kit::WaitRealSeconds(Deps().config.ItemIconEffectTime);

  auto a = weakA.lock(), b = weakB.lock();
  if (!a || !b || a->IsDestroyed() || b->IsDestroyed()) co_return;
  // Taken before any move: the later steps need the places on the board, not the fronted ones.
  const kit::Vec3 startA = a->transform.localPosition, startB = b->transform.localPosition;
  MoveTo(*a, Fronted(startA, kFrontDepth), kForwardSeconds);
  MoveTo(*b, Fronted(startB, kFrontDepth), kForwardSeconds);
  // Dropped before the wait so that the suspended routine does not keep a ball alive.
  a.reset();
  b.reset();
  co_await kit::WaitRealSeconds(kForwardWait);

  a = weakA.lock(), b = weakB.lock();
  if (!a || !b || a->IsDestroyed() || b->IsDestroyed()) co_return;
  // The other ball's x and y, but this ball's own starting z, are projected to the front.
  MoveInside(*a, Fronted({startB.x, startB.y, startA.z}, kFrontDepth), kSwapSeconds);
  MoveInside(*b, Fronted({startA.x, startA.y, startB.z}, kFrontDepth), kSwapSeconds);
  a.reset();
  b.reset();
  co_await kit::WaitRealSeconds(kSwapWait);

  a = weakA.lock(), b = weakB.lock();
  if (!a || !b || a->IsDestroyed() || b->IsDestroyed()) co_return;
  kit::DoLocalMove(*a, {startB.x, startB.y, startB.z}, kLandSeconds).SetUnscaled();
  kit::DoLocalMove(*b, {startA.x, startA.y, startA.z}, kLandSeconds).SetUnscaled();
  a.reset();
  b.reset();
  co_await kit::WaitRealSeconds(kLandWait);
  Impact(ImpactFeedback::Midium);
}

}  // namespace zorbel
