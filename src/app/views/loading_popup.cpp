#include "app/views/loading_popup.h"

#include <array>

#include "kit/routine/awaitables.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

std::string LoadingPopup::TextOf(int dotIndex) {
  static const std::array<const char*, 4> kDots = {"", ".", "..", "..."};
  return std::string(BASE_TEXT) + kDots[static_cast<std::size_t>(dotIndex) % kDots.size()];
}

void LoadingPopup::Start() {
  BasePopupView::Start();
  _subscriptions += _presenter.ObservableLoadStart().Subscribe([this](const kit::Unit&) { Show(); });
  _subscriptions += _presenter.ObservableComplete().Subscribe([this](const kit::Unit&) { Close(); });
}

void LoadingPopup::Show() {
  if (++_loadingCount != 1) return;
  BasePopupView::Show();
  _hideRoutine.Stop();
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
