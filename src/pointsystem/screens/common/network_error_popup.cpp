/*
 * Runs one popup in two states, retry for a request error and quit for a point-system error. Each
 * Show fills in the message, sets the buttons for its state and then suspends in Wait while
 * _isWaiting holds. A retry sends the stored request again and clears that flag. Initialize has to
 * run first, since it connects the buttons.
 */
#include "pointsystem/screens/common/network_error_popup.h"

#include "kit/log/log.h"
#include "kit/routine/awaitables.h"
#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"

namespace zorbel::screens {

namespace shared = Qz::PointSystem::Shared;

void NetworkErrorPopup::Initialize() {
  if (_parts.retryButton) {
    _subscriptions += _parts.retryButton->OnClick().Subscribe([this](const kit::Unit&) { OnRetry(); });
  }
  if (_parts.backbroundButton) {
    _subscriptions += _parts.backbroundButton->OnClick().Subscribe([this](const kit::Unit&) {
      // The point-system Show turns this button on and Hide turns it off; a click delivered while
      // it is off must not end the application.
      if (!_parts.backbroundButton->interactable) return;
      kit::log::Info("point screens: the application ends after a point-service error");
      if (_quit) _quit();
    });
  }
  // Ends in the overridden Hide, so the popup starts hidden with both buttons switched off.
  PopupBase::Initialize();
}

void NetworkErrorPopup::OnRetry() {
  if (_parts.retryButton && !_parts.retryButton->interactable) return;
  if (_currentRequestError) _pointSystem.Retry(_currentRequestError->Request());
  Hide();
  // Lets the suspended Wait finish, so the caller of Show resumes after Retry was called and the
  // popup is hidden.
  _isWaiting = false;
}

void NetworkErrorPopup::Present(const std::string& message) {
  PopupBase::Show();
  _isWaiting = true;
  if (_parts.messageText) _parts.messageText->text = message;
}

kit::Task<void> NetworkErrorPopup::Show(shared::PSRequestError error, std::string errorMessage,
                                        kit::CancellationToken token) {
  Present(errorMessage);
  _currentRequestError = std::move(error);
  _showsPointSystemError = false;
  if (_parts.quitHint) _parts.quitHint->SetActive(false);
  if (_parts.retryButton) {
    _parts.retryButton->gameObject().SetActive(true);
    _parts.retryButton->interactable = true;
  }
  co_await Wait(std::move(token));
}

kit::Task<void> NetworkErrorPopup::Show(shared::PointSystemError, std::string errorMessage,
                                        kit::CancellationToken token) {
  Present(errorMessage);
  _showsPointSystemError = true;
  if (_parts.quitHint) _parts.quitHint->SetActive(true);
  if (_parts.retryButton) _parts.retryButton->gameObject().SetActive(false);
  if (_parts.backbroundButton) _parts.backbroundButton->interactable = true;
  co_await Wait(std::move(token));
}

kit::Task<void> NetworkErrorPopup::Wait(kit::CancellationToken token) {
  // Captures this, so the popup must stay alive until the wait ends.
  std::function<bool()> released = [this] { return !_isWaiting; };
  co_await kit::WaitUntil(released, token);
}

void NetworkErrorPopup::Hide() {
  PopupBase::Hide();
  if (_parts.retryButton) _parts.retryButton->interactable = false;
  if (_parts.backbroundButton) _parts.backbroundButton->interactable = false;
  _showsPointSystemError = false;
}

std::string NetworkErrorPopup::StateName() const {
  if (!IsShown()) return "hidden";
  return _showsPointSystemError ? "quit" : "retry";
}

}  // namespace zorbel::screens
