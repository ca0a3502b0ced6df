/*
 * Steps a guide through its pages. _currentIndex is the state that Show, Progress and Back change,
 * and each then calls UpdatePage, which derives the visible page and buttons from it. Initialize
 * must run first, since it connects the buttons.
 */
#include "pointsystem/screens/giftcode/slide_popup.h"

#include "kit/scene/game_object.h"
#include "kit/ui/button.h"

namespace zorbel::screens {

void SlidePopup::Initialize() {
  PopupBase::Initialize();
  _currentIndex = 0;
  if (_parts.nextButton)
    _subscriptions += _parts.nextButton->OnClick().Subscribe([this](const kit::Unit&) { Progress(); });
  if (_parts.backButton) _subscriptions += _parts.backButton->OnClick().Subscribe([this](const kit::Unit&) { Back(); });
  if (_parts.closeButton)
    _subscriptions += _parts.closeButton->OnClick().Subscribe([this](const kit::Unit&) { Hide(); });
}

void SlidePopup::Show() {
  PopupBase::Show();
  // Each opening starts at the first page, wherever the guide was closed before.
  _currentIndex = 0;
  UpdatePage();
}

void SlidePopup::Progress() {
  // The cast comes before the subtraction: with no pages, size() - 1 would wrap around as
  // unsigned, whereas here the limit is -1 and the index stays 0.
  if (_currentIndex < static_cast<int>(_parts.images.size()) - 1) ++_currentIndex;
  UpdatePage();
}

void SlidePopup::Back() {
  if (_currentIndex > 0) --_currentIndex;
  UpdatePage();
}

void SlidePopup::UpdatePage() {
  const int last = static_cast<int>(_parts.images.size()) - 1;
  for (int i = 0; i <= last; ++i) _parts.images[static_cast<std::size_t>(i)]->SetActive(i == _currentIndex);
  // With three pages, index 0 shows only next, 1 shows both buttons and 2 shows only back. With a
  // single page, index 0 is also the last, so back is shown and next is not.
  if (_parts.nextButton) _parts.nextButton->gameObject().SetActive(_currentIndex != last);
  if (_parts.backButton) _parts.backButton->gameObject().SetActive(_currentIndex == last || _currentIndex > 0);
}

void SlidePopup::Hide() {
  PopupBase::Hide();
  // The pages are switched off individually as well; Show turns the first one on again through
  // UpdatePage.
  for (kit::GameObject* image : _parts.images) image->SetActive(false);
}

}  // namespace zorbel::screens
