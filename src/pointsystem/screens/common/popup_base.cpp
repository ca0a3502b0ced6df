/*
 * Keeps the canvas's active state, the popup's scale and _shown in step. Initialize picks the
 * canvas and hides through the virtual Hide, so a derived class needs its parts in place by then.
 */
#include "pointsystem/screens/common/popup_base.h"

#include "kit/scene/game_object.h"
#include "kit/ui/ui_element.h"

namespace zorbel::screens {

void PopupBase::Initialize() {
  if (!_canvas) _canvas = &gameObject();
  Hide();
}

// A popup shown before its first frame (its object was inactive until the
// Show) keeps its scale.
void PopupBase::Start() {
  if (!_shown) transform().localScale = {0, 0, 0};
}

void PopupBase::Show() {
  if (_canvas && !_canvas->ActiveSelf()) _canvas->SetActive(true);
  transform().localScale = {1, 1, 1};
  _shown = true;
}

void PopupBase::Hide() {
  if (_canvas && _canvas->ActiveSelf()) _canvas->SetActive(false);
  transform().localScale = {0, 0, 0};
  _shown = false;
  // Published last, so subscribers already see IsShown() false; hiding a hidden popup publishes
  // too.
  _onHide.OnNext(kit::Unit{});
}

void PopupBase::Lock() { SetHitTesting(false); }
void PopupBase::Unlock() { SetHitTesting(true); }

void PopupBase::SetHitTesting(bool on) {
  // Falls back to the popup's own object, so locking also works before Initialize.
  kit::GameObject* target = _canvas ? _canvas : &gameObject();
  auto* group = target->GetComponent<kit::CanvasGroup>();
  if (!group) group = target->AddComponent<kit::CanvasGroup>();
  group->interactable = on;
}

}  // namespace zorbel::screens
