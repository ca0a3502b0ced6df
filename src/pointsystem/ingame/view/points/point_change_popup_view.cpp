/*
 * Runs the exchange popup's opening, closing and balance display. Init parks the header and close
 * button out of sight and subscribes to availability answers and balance changes; Show brings both
 * parts in with delayed tweens and reads the balance afresh; Close sends them out again. Since
 * Show and Close animate the same objects, each first kills the tweens the other may have left
 * running.
 */
#include "pointsystem/ingame/view/points/point_change_popup_view.h"

#include <string>

#include "kit/scene/tweens.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/exchange/exchange_point.h"
#include "pointsystem/ingame/exchange/exchange_point_view.h"
#include "shared/config/config_manager.h"
#include "ui/disabled_style.h"

namespace zorbel {

void PointChangePopupView::Init() {
  if (header) {
    header->Rect().anchoredPosition.y = kHeaderHiddenY;
    header->transform.localScale = {0, 0, 0};
  }
  if (closeButton) closeButton->transform.localScale = {0, 0, 0};
  _subscriptions +=
      _deps.exchangeInfo.ObservableEnableExchange().Subscribe([this](const bool& e) { OnEnableExchange(e); });
  _subscriptions += _deps.userData.ObservableChangedPoint().Subscribe([this](const int& p) { ShowBalance(p); });
  if (payPayFrame) payPayFrame->SetActive(!_deps.config.GetHidePayPay());
  UpdateExchangeButtons();
}

void PointChangePopupView::Show() {
  BasePopupView::Show();
  if (header) {
    // A header still leaving from a recent Close would otherwise shrink to zero scale when that
    // tween completes, in the middle of this opening.
    kit::TweenManager::Main().KillTarget(header);
    kit::GameObject* h = header;
    // The scale jumps to 1 just as the slide starts, so the header stays unseen until 0.6 s, then
    // travels from -1000 to -661 and lands at 0.9 s.
    kit::DelayedCall(h, kHeaderDelay, [h] { h->transform.localScale = {1, 1, 1}; }).SetUnscaled();
    kit::DoAnchorPos(*h, {h->Rect().anchoredPosition.x, kHeaderShownY}, kMoveSeconds)
        .SetDelay(kHeaderDelay)
        .SetEase(kit::Ease::OutBack)
        .SetUnscaled();
  }
  if (closeButton) {
    kit::TweenManager::Main().KillTarget(closeButton);
    kit::DoScale(*closeButton, 1.0f, kMoveSeconds)
        .SetDelay(kCloseButtonDelay)
        .SetEase(kit::Ease::OutBack)
        .SetUnscaled();
  }
  ShowBalance(_deps.user.GetUserPoint());
  UpdateExchangeButtons();
}

void PointChangePopupView::Close() {
  // A request that failed would otherwise hold the buttons until a re-send.
  if (_deps.exchangePoint) _deps.exchangePoint->CancelPending();
  Hide(nullptr, kCloseSeconds);
  if (header) {
    kit::TweenManager::Main().KillTarget(header);
    kit::GameObject* h = header;
    // The header is scaled to zero only after its slide, so it stays visible on the way out; its
    // 0.2 s fits within the popup's 0.3 s hide.
    kit::DoAnchorPos(*h, {h->Rect().anchoredPosition.x, kHeaderHiddenY}, kLeaveSeconds).SetUnscaled().OnComplete([h] {
      h->transform.localScale = {0, 0, 0};
    });
  }
  if (closeButton) {
    kit::TweenManager::Main().KillTarget(closeButton);
    kit::DoScale(*closeButton, 0.0f, kLeaveSeconds).SetUnscaled();
  }
}

void PointChangePopupView::OnEnableExchange(bool enable) {
  if (!enable && ExchangePoint::IsEnough(_deps.user.GetUserPoint()) && errorPopup) errorPopup->Show();
  // Only while open: a late answer after the player closed the popup must
  // not bring it back without its header and close button.
  if (IsShown()) BasePopupView::Show();
}

// Runs from Init and Show only. A balance change while the popup is open rewrites the text through
// ShowBalance but leaves the buttons as they were until the next Show.
void PointChangePopupView::UpdateExchangeButtons() {
  _buttonsEnabled = ExchangePoint::IsEnough(_deps.user.GetUserPoint());
  for (kit::Button* button : exchangeButtons) {
    if (!button) continue;
    button->interactable = _buttonsEnabled;
    ui::ApplyDisabledStyle(button->gameObject(), !_buttonsEnabled);
  }
}

void PointChangePopupView::ShowBalance(int point) {
  if (balanceText) balanceText->text = std::to_string(point) + "pt";
}

}  // namespace zorbel
