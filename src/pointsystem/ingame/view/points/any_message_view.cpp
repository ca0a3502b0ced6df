/*
 * Runs the banner as a chain of tweens on its own object: Init parks it out of sight and
 * subscribes, and each message or tap cancels the running chain before starting a new move.
 */
#include "pointsystem/ingame/view/points/any_message_view.h"

#include "kit/scene/game_object.h"
#include "kit/scene/tweens.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

void AnyMessageView::Init() {
  gameObject().Rect().anchoredPosition.y = anchoredHideY;
  _messageSubscription =
      _presenter.ObservableShowMessage().Subscribe([this](const std::string& text) { ShowMessage(text); });
}

void AnyMessageView::ShowMessage(const std::string& text) {
  if (_messageText) _messageText->text = text;
  // Without this, the delayed return left from an earlier message would pull the new one away
  // early.
  kit::TweenManager::Main().KillTarget(&gameObject());
  MoveTo(anchoredShowY).OnComplete([this] { MoveTo(anchoredHideY).SetDelay(showingTime); });
}

void AnyMessageView::OnClick() {
  kit::TweenManager::Main().KillTarget(&gameObject());
  MoveTo(anchoredHideY);
}

kit::TweenHandle AnyMessageView::MoveTo(float y) {
  return kit::DoAnchorPos(gameObject(), {gameObject().Rect().anchoredPosition.x, y}, moveTime).SetUnscaled();
}

}  // namespace zorbel
