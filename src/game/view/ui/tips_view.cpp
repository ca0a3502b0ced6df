/*
 * Drives the finger with an endless routine that starts a linear tween each pass and sleeps
 * through it and the pause.
 */
#include "game/view/ui/tips_view.h"

#include "kit/routine/awaitables.h"
#include "kit/scene/tweens.h"

namespace zorbel {

void TipsView::Start() {
  if (targetA && targetB && finger) _loop = StartRoutine(Loop());
}

void TipsView::Restart() {
  if (!targetA || !targetB || !finger) return;
  _loop.Stop();
  // The tween runs apart from the routine, so stopping the loop alone would leave it moving the
  // finger.
  kit::TweenManager::Main().KillTarget(finger);
  _loop = StartRoutine(Loop());
}

kit::Routine TipsView::Loop() {
  for (;;) {
    finger->Rect().anchoredPosition = targetA->Rect().anchoredPosition;
    kit::DoAnchorPos(*finger, targetB->Rect().anchoredPosition, kMoveSeconds).SetEase(kit::Ease::Linear).SetUnscaled();
    co_await kit::WaitRealSeconds(kMoveSeconds + kPauseSeconds);
  }
}

}  // namespace zorbel
