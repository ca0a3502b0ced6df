/*
 * Grows the win or loss image from the manager's result and phase streams. The result stream only
 * sets a flag, which the phase handler reads, so a result has to arrive before its ShowResult
 * phase.
 */
#include "slot/result_contents.h"

#include "kit/scene/game_object.h"
#include "kit/tween/tween_manager.h"
#include "kit/scene/tweens.h"
#include "slot/slot_animation_controller.h"
#include "slot/slot_manager.h"

namespace zorbel {
namespace {

// The tween is killed before the scale is zeroed, since a running one would write its own scale
// back on its next step.
void Hide(kit::GameObject* image) {
  if (!image) return;
  kit::TweenManager::Main().KillTarget(image);
  image->transform.localScale = {0, 0, 0};
}

}  // namespace

void ResultContents::Awake() {
  Hide(successImageRect);
  Hide(failedImageRect);
  _subscriptions += slotManager.OnSetLotteryResult().Subscribe(
      [this](const LotteryResult& r) { _getPrize = r != LotteryResult::NoPrize; });
  _subscriptions += slotManager.OnChangedPhase().Subscribe([this](const SlotPhase& phase) {
    Hide(successImageRect);
    // A lost play's word stays a while after the play has ended, long
    // enough to be read, unless the next play starts first.
    if (phase == SlotPhase::Standby && !_getPrize && failedImageRect && failedImageRect->transform.localScale.x > 0) {
      // Ends a grow still under way, so the shrink starts from full size.
      kit::TweenManager::Main().KillTarget(failedImageRect);
      failedImageRect->transform.localScale = {1, 1, 1};
      kit::DoScale(*failedImageRect, 0.0f, SlotAnimationController::GetScaledTime(kGrowSeconds))
          .SetEase(kit::Ease::InBack)
          .SetDelay(SlotAnimationController::GetScaledTime(kLostWordLingerSeconds));
      // Falling through would hide the word and kill this shrink at once.
      return;
    }
    Hide(failedImageRect);
    if (phase != SlotPhase::ShowResult) return;
    kit::GameObject* image = _getPrize ? successImageRect : failedImageRect;
    if (!image) return;
    kit::DoScale(*image, 1.0f, SlotAnimationController::GetScaledTime(kGrowSeconds)).SetEase(kit::Ease::OutBack);
  });
}

}  // namespace zorbel
