/*
 * Praises a long chain in two steps: the size of the fixed chain sets a flag, and the later merge
 * finish reads that flag to decide whether to show. The random praise then moves through
 * PraiseMotion until a timer hides it.
 */
#include "game/view/effect/praise_animation_view.h"

#include "game/view/effect/praise_motion.h"
#include "kit/scene/tweens.h"

namespace zorbel {

void PraiseAnimationView::Start() {
  // Saved before the first Hide, which writes this position back to the object.
  _defaultPos = gameObject().transform.localPosition;
  Hide();
  _subscriptions += _connect.ObservableFixedConnect().Subscribe(
      [this](const BallConnectList& chain) { _needShow = static_cast<int>(chain.size()) > kLongChain; });
  _subscriptions += _connect.ObservableMergeFinish().Subscribe([this](const kit::Unit&) {
    if (_needShow) Show();
  });
}

void PraiseAnimationView::Hide() { PraiseMotion::Hide(gameObject(), _defaultPos, _spin); }

void PraiseAnimationView::Show() {
  Hide();
  // A timer left over from a previous praise would otherwise hide this one early.
  _hideTimer.Kill();
  if (spRenderer && !spList.empty()) {
    const PraiseSprite& sprite = spList[static_cast<std::size_t>(_random.Range(0, static_cast<int>(spList.size())))];
    spRenderer->text = sprite.text;
    spRenderer->style.color = sprite.color;
  }
  PraiseMotion::Play(gameObject(), _defaultPos, _spin);
  _hideTimer = kit::DelayedCall(this, kShowSeconds, [this] { Hide(); }).SetUnscaled();
}

bool PraiseAnimationView::IsShown() const { return gameObject().transform.localScale.x > 0; }

const std::string& PraiseAnimationView::ShownText() const {
  static const std::string kNone;
  return spRenderer ? spRenderer->text : kNone;
}

}  // namespace zorbel
