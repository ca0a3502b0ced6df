#include "app/views/loading_popup.h"

#include <array>

#include "kit/routine/awaitables.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

std::string LoadingPopup::TextOf(int dotIndex) {
  static const std::array<const char*, 4> kDots = {"", ".", "..", "..."};
  return std::string(BASE_TEXT) + kDots[static_cast<std::size_t>(dotIndex) % kDots.size()];
}

void LoadingPopup::Awake() {
  // Listening from the moment the popup exists: the point system's first
  // request may start in the same frame, before this popup's Start.
  _subscriptions += _presenter.ObservableLoadStart().Subscribe([this](const kit::Unit&) { Show(); });
  _subscriptions += _presenter.ObservableComplete().Subscribe([this](const kit::Unit&) { Close(); });
}

void LoadingPopup::Start() {
  BasePopupView::Start();  // starts hidden
  _started = true;
  if (_loadingCount > 0) ShowNow();
}

void LoadingPopup::Show() {
  if (++_loadingCount != 1) return;
  if (!_started) return;  // Start shows it
  // A load that follows the last one within the hiding delay keeps the
  // popup as it is; replaying its entrance would make it flicker.
  const bool stillUp = _hideRoutine.IsRunning() && IsShown();
  _hideRoutine.Stop();
  if (stillUp) {
    RestartText();
    return;
  }
  ShowNow();
}

void LoadingPopup::ShowNow() {
  BasePopupView::Show();
  _hideRoutine.Stop();
  RestartText();
}

void LoadingPopup::RestartText() {
  _textRoutine.Stop();
  _textRoutine = StartRoutine(TextRoutine());
}

void LoadingPopup::Close() {
  if (--_loadingCount > 0) return;
  // A completion without its start (a late answer after a retry) must not
  // leave the count below zero, or the next load would never show.
  _loadingCount = 0;
  _hideRoutine.Stop();
  _hideRoutine = StartRoutine(HideRoutine());
  _textRoutine.Stop();
}

kit::Routine LoadingPopup::TextRoutine() {
  while (true) {
    if (_loadingText) _loadingText->text = TextOf(curCount);
    curCount = (curCount + 1) % 4;
    co_await kit::WaitRealSeconds(kStepSeconds);
  }
}

kit::Routine LoadingPopup::HideRoutine() {
  co_await kit::WaitRealSeconds(kStepSeconds);
  Hide(nullptr, kStepSeconds);
}

}  // namespace zorbel
