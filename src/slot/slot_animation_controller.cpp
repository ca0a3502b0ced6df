/*
 * Turns the play's results and phases into motion of the reels, lever, buttons and effects. Awake
 * subscribes and freezes everything, and Start schedules the drop that sets the machine going. A
 * result only stores the stop angles; the later stop phases read them, so it has to come before
 * the first stop.
 */
#include "slot/slot_animation_controller.h"

#include "kit/log/log.h"
#include "kit/scene/game_object.h"
#include "kit/time/clock.h"
#include "kit/scene/tweens.h"
#include "slot/reel_view.h"
#include "slot/slot_machine_view.h"
#include "slot/slot_manager.h"
#include "slot/smoke_effect.h"
#include "slot/sparkle_effect.h"

namespace zorbel {

// At time scale 2, 0.5 s becomes 1 game second, which still lasts half a real second.
float SlotAnimationController::GetScaledTime(float t) { return t * kit::Clock::Main().TimeScale(); }

// The inverse of GetScaledTime: speed 1 at scale 2 becomes 0.5. A stopped clock gives 0 instead of
// a division by zero.
float SlotAnimationController::GetScaledSpeed(float v) {
  const float scale = kit::Clock::Main().TimeScale();
  return scale > 0 ? v / scale : 0.0f;
}

void SlotAnimationController::Awake() {
  _subscriptions += slotManager.OnSetLotteryResult().Subscribe([this](const LotteryResult& r) { SetResult(r); });
  _subscriptions += slotManager.OnChangedPhase().Subscribe([this](const SlotPhase& p) { ChangedPhase(p); });
  Pause();
  PauseReels();
  // Before the first play the reels rest on mixed symbols, not on a prize line.
  const ReelResultAngles::Angles rest{ReelResultAngles::kFirstPrizeAngle, ReelResultAngles::kFourthPrizeAngle,
                                      ReelResultAngles::kSecondPrizeAngle};
  // These angles bring 7, ♥ and BAR to the front.
  for (std::size_t i = 0; i < reelAnimatorsList.size() && i < rest.size(); ++i) {
    reelAnimatorsList[i].reel->SetAngle(static_cast<float>(rest[i]));
  }
}

void SlotAnimationController::Start() {
  kit::DelayedCall(&gameObject(), GetScaledTime(kPlayDelaySeconds), [this] { Play(); });
}

void SlotAnimationController::SetResult(LotteryResult result) {
  _lotteryResult = result;
  // All three angles are drawn together, once per result, so the separate stops show one outcome.
  _reelResultAngles = ReelResultAngles::For(result, _random);
}

void SlotAnimationController::ChangedPhase(SlotPhase phase) {
  switch (phase) {
    case SlotPhase::WaitCameraMoveForward:
      SpinReels();
      break;
    case SlotPhase::WaitStop1st:
      StopReel(0);
      break;
    case SlotPhase::WaitStop2nd:
      StopReel(1);
      break;
    case SlotPhase::WaitStop3rd:
      StopReel(2);
      break;
    case SlotPhase::ShowResult:
      if (_lotteryResult == LotteryResult::NoPrize) break;
      if (sparkleEffect) sparkleEffect->Play();
      if (slotAnimator) slotAnimator->Celebrate(4.0f);
      break;
    default:
      break;
  }
}

void SlotAnimationController::SpinReels() {
  if (slotAnimator) slotAnimator->SetTrigger("PlayLever");
  for (ReelAnimators& r : reelAnimatorsList) {
    r.reel->speed = GetScaledSpeed(1);
    r.reel->StartSpin();
  }
}

void SlotAnimationController::StopReel(int reelNum) {
  // An index has to fit both the reel list and the fixed set of three angles.
  if (reelNum < 0 || reelNum >= static_cast<int>(reelAnimatorsList.size()) ||
      reelNum >= static_cast<int>(_reelResultAngles.size())) {
    kit::log::Error("リールの数と合ってない");
    return;
  }
  ReelAnimators& r = reelAnimatorsList[static_cast<std::size_t>(reelNum)];
  if (r.stopSwitch) r.stopSwitch->Play("button");
  const float angle = static_cast<float>(_reelResultAngles[static_cast<std::size_t>(reelNum)]);
  ReelView* reel = r.reel;
  // The angle is copied into the call, so a result set during the delay does not change this stop.
  kit::DelayedCall(&reel->gameObject(), GetScaledTime(kStopDelaySeconds), [reel, angle] {
    // The spin ends first, or it would go on turning the angle under the tween.
    reel->spinning = false;
    // For a stop at -10 the reel jumps to -160, and the tween then takes that as its start and
    // turns forward to -10.
    reel->SetAngle(angle - kStopRunUpDegrees);
    kit::DoFloat(&reel->gameObject(), reel->angle, angle, GetScaledTime(kStopTurnSeconds)).SetEase(kit::Ease::OutBack);
  });
}

void SlotAnimationController::Play() {
  const float speed = GetScaledSpeed(1);
  if (slotAnimator) {
    slotAnimator->speed = speed;
    kit::GameObject& body = slotAnimator->gameObject();
    kit::Vec3 to = body.transform.localPosition;
    // Only the height changes; x and z stay as they are.
    to.y = 0;
    kit::DoLocalMove(body, to, GetScaledTime(kDropSeconds)).SetEase(kit::Ease::Linear);
  }
  if (floorAnimator) floorAnimator->speed = speed;
  ShowSmoke();
}

void SlotAnimationController::Pause() {
  if (slotAnimator) slotAnimator->speed = 0;
  if (floorAnimator) floorAnimator->speed = 0;
}

void SlotAnimationController::PauseReels() {
  for (ReelAnimators& r : reelAnimatorsList) r.reel->spinning = false;
}

void SlotAnimationController::ShowSmoke() {
  if (smokeEffect) smokeEffect->Play();
}

std::vector<float> SlotAnimationController::CurrentReelAngles() const {
  std::vector<float> angles;
  for (const ReelAnimators& r : reelAnimatorsList) angles.push_back(r.reel->angle);
  return angles;
}

}  // namespace zorbel
