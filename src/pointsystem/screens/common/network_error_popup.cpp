/*
 * Runs one popup in three forms, retry, notice and quit, for callers that wait on it as
 * coroutines. Showing a form goes through Present, which sets the state and raises _isWaiting; the
 * tasks then poll that single flag, so one tap can release several waiting callers. OnRetry,
 * OnClose and Release lower it after hiding the popup. Failed requests collect in _failedRequests
 * until a retry sends them or Release drops them.
 */
#include "pointsystem/screens/common/network_error_popup.h"

#include <algorithm>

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
  if (_parts.closeButton) {
    _subscriptions += _parts.closeButton->OnClick().Subscribe([this](const kit::Unit&) { OnClose(); });
  }
  if (_parts.backbroundButton) {
    _subscriptions += _parts.backbroundButton->OnClick().Subscribe([this](const kit::Unit&) {
      if (!_parts.backbroundButton->interactable) return;
      kit::log::Info("point screens: the application ends after a point-service error");
      if (_quit) _quit();
    });
  }
  PopupBase::Initialize();
}

void NetworkErrorPopup::OnRetry() {
  if (_parts.retryButton && !_parts.retryButton->interactable) return;
  // Every request that failed while the popup was up, not only the last:
  // a screen that waits for several answers gets them all.
  std::vector<shared::PSServerRequestPtr> requests = std::move(_failedRequests);
  // The list is emptied before anything is sent, so a request that fails again is recorded afresh
  // and the loop below walks a vector nobody else changes.
  _failedRequests.clear();
  Hide();
  // Hiding and lowering the flag come before the retries: should a retry fail at once and present
  // the popup again, doing this afterwards would wipe out the new state.
  _isWaiting = false;
  for (const auto& request : requests) _pointSystem.Retry(request);
}

void NetworkErrorPopup::OnClose() {
  if (_state != State::Notice) return;
  Hide();
  _isWaiting = false;
}

void NetworkErrorPopup::Present(State state, const std::string& title, const std::string& message) {
  PopupBase::Show();
  _state = state;
  _isWaiting = true;
  if (_parts.title) _parts.title->text = title;
  if (_parts.messageText) _parts.messageText->text = message;
  if (_parts.quitHint) _parts.quitHint->SetActive(state == State::Quit);
  if (_parts.retryButton) {
    _parts.retryButton->gameObject().SetActive(state == State::Retry);
    _parts.retryButton->interactable = state == State::Retry;
  }
  if (_parts.closeButton) {
    _parts.closeButton->gameObject().SetActive(state == State::Notice);
    _parts.closeButton->interactable = state == State::Notice;
  }
  // Quitting covers everything; otherwise the band with "戻る" stays free.
  kit::RectTransform area = kit::RectTransform::Fill();
  if (state != State::Quit) {
    // Shrinking the filled area by freeTop and moving its centre by half of that clears one edge
    // only: a band of 120 gives a shift of 60 and a height less 120, so the opposite edge stays
    // put.
    area.anchoredPosition = {0, _parts.freeTop / 2};
    area.sizeDelta = {0, -_parts.freeTop};
  }
  gameObject().Rect() = area;
}

kit::Task<void> NetworkErrorPopup::Show(shared::PSRequestError error, std::string errorMessage,
                                        kit::CancellationToken token) {
  // Has to be read before Present, which overwrites _state with Retry.
  const bool quitting = _state == State::Quit;
  Present(State::Retry, kErrorTitle, errorMessage);
  const shared::PSServerRequestPtr& request = error.Request();
  // A null request still shows the popup but adds nothing to resend. One already listed is not
  // added twice, so a single tap sends it once.
  if (request && std::find(_failedRequests.begin(), _failedRequests.end(), request) == _failedRequests.end()) {
    _failedRequests.push_back(request);
  }
  // Moved only now because request may refer into error.
  _currentRequestError = std::move(error);
  // Once quitting was offered, the background still quits.
  if (_parts.backbroundButton) _parts.backbroundButton->interactable = quitting;
  co_await Wait(std::move(token));
}

kit::Task<void> NetworkErrorPopup::Show(shared::PointSystemError, std::string errorMessage,
                                        kit::CancellationToken token) {
  Present(State::Quit, kErrorTitle, errorMessage);
  if (_parts.backbroundButton) _parts.backbroundButton->interactable = true;
  co_await Wait(std::move(token));
}

kit::Task<void> NetworkErrorPopup::ShowNotice(std::string title, std::string message, kit::CancellationToken token) {
  // A retry on show goes first; quitting never ends.
  std::function<bool()> free = [this] { return _state == State::Hidden || _state == State::Notice; };
  // False means the wait ended without the popup becoming free, so the notice is dropped unseen. A
  // notice already on show counts as free: the new text replaces it, and one close completes both
  // tasks.
  if (!co_await kit::WaitUntil(free, token)) co_return;
  Present(State::Notice, title, message);
  // The background tap is the one that quits the application, so a notice has to switch it off.
  if (_parts.backbroundButton) _parts.backbroundButton->interactable = false;
  co_await Wait(std::move(token));
}

kit::Task<void> NetworkErrorPopup::Wait(kit::CancellationToken token) {
  std::function<bool()> released = [this] { return !_isWaiting; };
  // The result is ignored, so cancellation also completes the caller's task, but it does not hide
  // the popup.
  co_await kit::WaitUntil(released, token);
}

// Leaves _isWaiting alone; whoever hides the popup to end a wait must also lower the flag, or the
// waiting tasks go on polling.
void NetworkErrorPopup::Hide() {
  PopupBase::Hide();
  if (_parts.retryButton) _parts.retryButton->interactable = false;
  if (_parts.closeButton) _parts.closeButton->interactable = false;
  if (_parts.backbroundButton) _parts.backbroundButton->interactable = false;
  _state = State::Hidden;
}

void NetworkErrorPopup::Release() {
  // A quit form is kept, and a hidden popup has nothing to take away.
  if (_state != State::Retry && _state != State::Notice) return;
  if (!_failedRequests.empty()) {
    kit::log::Info("point screens: the screen was left; %zu failed requests are not sent again",
                   _failedRequests.size());
  }
  _failedRequests.clear();
  Hide();
  _isWaiting = false;
}

std::string NetworkErrorPopup::StateName() const {
  switch (_state) {
    case State::Retry:
      return "retry";
    case State::Notice:
      return "notice";
    case State::Quit:
      return "quit";
    case State::Hidden:
      break;
  }
  return "hidden";
}

}  // namespace zorbel::screens
