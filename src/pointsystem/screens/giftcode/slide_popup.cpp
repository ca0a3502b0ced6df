/*
 * Steps through a list of images by an index that the buttons move by one and that stops at both
 * ends. Progress, Back and Show end in UpdatePage, which switches images and buttons to match the
 * index and then lines the buttons up. Show goes back to the first image, so a guide closed
 * halfway does not resume there.
 */
#include "pointsystem/screens/giftcode/slide_popup.h"

#include <vector>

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
  _currentIndex = 0;
  UpdatePage();
}

void SlidePopup::Progress() {
  // The size is cast before the subtraction, so an empty list gives -1 and the index stays put.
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
  if (_parts.nextButton) _parts.nextButton->gameObject().SetActive(_currentIndex != last);
  if (_parts.backButton) _parts.backButton->gameObject().SetActive(_currentIndex == last || _currentIndex > 0);
  // This has to follow the SetActive calls, because the row is built from the buttons active at
  // that moment.
  CentreButtons();
}

// The buttons shown stand in one row centred on the panel, so a hidden one
// leaves no gap at a side.
void SlidePopup::CentreButtons() {
  constexpr float kPitch = 280;
  std::vector<kit::GameObject*> shown;
  for (kit::Button* b : {_parts.backButton, _parts.closeButton, _parts.nextButton})
    if (b && b->gameObject().ActiveSelf()) shown.push_back(&b->gameObject());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    kit::RectTransform& r = shown[i]->Rect();
    r.anchorMin.x = r.anchorMax.x = 0.5f;
    // Offsets are taken from the middle of the row: two buttons stand at -140 and 140, three at
    // -280, 0 and 280.
    r.anchoredPosition.x = (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * kPitch;
  }
}

void SlidePopup::Hide() {
  PopupBase::Hide();
  for (kit::GameObject* image : _parts.images) image->SetActive(false);
}

}  // namespace zorbel::screens
