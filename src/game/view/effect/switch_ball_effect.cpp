/*
 * Animates two balls swapping depths as one routine. Start records where each ball rests, shrinks
 * both to nothing at the origin and starts Play, which runs three moves in turn and ends with the
 * bursts. If either ball is null, nothing is moved or played.
 */
#include "game/view/effect/switch_ball_effect.h"

#include "game/view/board/ball_effect.h"
#include "kit/render3d/renderers.h"
#include "kit/routine/awaitables.h"
#include "kit/scene/scene_manager.h"
#include "kit/scene/tweens.h"

namespace zorbel {
namespace {

// The balls move in depth only; they stay on the local origin's line.
void MoveDepth(kit::GameObject& ball, float depth, float seconds, kit::Ease ease) {
  kit::DoLocalMove(ball, {0, 0, depth}, seconds).SetEase(ease).SetUnscaled();
}

// Plays the burst of the ball's child named "effect", in the ball's colour.
void PlayEffect(kit::GameObject& ball) {
  kit::GameObject* effect = ball.FindChild("effect");
  if (!effect) return;
  auto* sphere = ball.GetComponent<kit::SphereRenderer>();
  BallEffect::Spawn(*effect, effect->WorldPosition(), sphere ? sphere->color : kit::Color{}, BallEffect::Small(),
                    kit::SceneManager::Main());
}

}  // namespace

void SwitchBall_effect::Start() {
  if (!_ballA || !_ballB) return;
  // Saved before the loop below zeroes the positions; Play needs these depths both for growing and
  // for landing.
  startA = _ballA->transform.localPosition;
  startB = _ballB->transform.localPosition;
  for (kit::GameObject* ball : {_ballA, _ballB}) {
    ball->transform.localPosition = {};
    ball->transform.localScale = {0, 0, 0};
  }
  StartRoutine(Play());
}

kit::Routine SwitchBall_effect::Play() {
  kit::DoScale(*_ballA, 1.0f, kGrowSeconds).SetEase(kit::Ease::OutBack).SetUnscaled();
  kit::DoScale(*_ballB, 1.0f, kGrowSeconds).SetEase(kit::Ease::OutBack).SetUnscaled();
  MoveDepth(*_ballA, startA.z, kGrowSeconds, kit::Ease::OutBack);
  MoveDepth(*_ballB, startB.z, kGrowSeconds, kit::Ease::OutBack);
  // The wait and the tweens both run on real time and last equally long, so a ball's next move
  // does not start while this one is still under way.
  co_await kit::WaitRealSeconds(kGrowSeconds);
  MoveDepth(*_ballA, -kApartDepth, kApartSeconds, kit::Ease::Linear);
  MoveDepth(*_ballB, kApartDepth, kApartSeconds, kit::Ease::Linear);
  co_await kit::WaitRealSeconds(kApartSeconds);
  // The depths are crossed here: with startA.z at 0.5 and startB.z at -0.5, A lands on -0.5 and B
  // on 0.5.
  MoveDepth(*_ballA, startB.z, kLandSeconds, kit::Ease::OutBack);
  MoveDepth(*_ballB, startA.z, kLandSeconds, kit::Ease::OutBack);
  co_await kit::WaitRealSeconds(kLandSeconds);
  // The bursts come once the landing time is over, 0.3 + 0.5 + 0.4 = 1.2 s after the routine
  // began.
  PlayEffect(*_ballA);
  PlayEffect(*_ballB);
}

}  // namespace zorbel
