/*
 * Fills a popup's title, message and box size, and resets them when it hides. Initialize has to
 * run before the first Hide, which puts back the size recorded there. Null parts are skipped.
 */
#include "pointsystem/screens/common/generic_popup.h"

#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"

namespace zorbel::screens {

void GenericPopup::Initialize() {
  if (_parts.popupBgRect) _defaultSize = _parts.popupBgRect->Rect().sizeDelta;
  if (_parts.backgroundButton) {
    _backgroundSubscription = _parts.backgroundButton->OnClick().Subscribe([this](const kit::Unit&) { Hide(); });
  }
  PopupBase::Initialize();
}

void GenericPopup::Show(const std::string& title, const std::string& message) {
  PopupBase::Show();
  if (_parts.title) _parts.title->text = title;
  if (_parts.message) _parts.message->text = message;
}

void GenericPopup::Show(const std::string& title, const std::string& message, kit::Vec2 size) {
  // The two-argument Show leaves the size alone, so this one lasts until Hide.
  if (_parts.popupBgRect) _parts.popupBgRect->Rect().sizeDelta = size;
  Show(title, message);
}

void GenericPopup::Hide() {
  PopupBase::Hide();
  if (_parts.title) _parts.title->text.clear();
  if (_parts.message) _parts.message->text.clear();
  if (_parts.popupBgRect) _parts.popupBgRect->Rect().sizeDelta = _defaultSize;
}

}  // namespace zorbel::screens
