#include "slot/result_contents.h"

#include "kit/scene/game_object.h"
#include "kit/tween/tween_manager.h"
#include "kit/scene/tweens.h"
#include "slot/slot_animation_controller.h"
#include "slot/slot_manager.h"

namespace zorbel {
namespace {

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
    Hide(failedImageRect);
    if (phase != SlotPhase::ShowResult) return;
    kit::GameObject* image = _getPrize ? successImageRect : failedImageRect;
    if (!image) return;
    kit::DoScale(*image, 1.0f, SlotAnimationController::GetScaledTime(kGrowSeconds)).SetEase(kit::Ease::OutBack);
  });
}

}  // namespace zorbel
