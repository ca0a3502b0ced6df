/*
 * Runs the show and hide animations of a popup and keeps a list of the live ones, from which the
 * shown names are read. Show and Hide both cancel running tweens first, so the latest call decides
 * how the popup ends up.
 */
#include "ui/base_popup_view.h"

#include <algorithm>

#include "kit/scene/tweens.h"
#include "kit/ui/ui_element.h"

namespace zorbel {
namespace {

// Every live popup, oldest first; entries leave with their popup.
std::vector<BasePopupView*>& LivePopups() {
  static std::vector<BasePopupView*> popups;
  return popups;
}

}  // namespace

BasePopupView::BasePopupView() { LivePopups().push_back(this); }

BasePopupView::~BasePopupView() { std::erase(LivePopups(), this); }

std::vector<std::string> BasePopupView::ShownPopupNames() {
  std::vector<std::string> names;
  for (BasePopupView* popup : LivePopups()) {
    // A destroyed object can still be listed until its component is deleted, so it is left out
    // here.
    if (popup->IsShown() && !popup->gameObject().IsDestroyed()) names.push_back(popup->gameObject().Name());
  }
  return names;
}

void BasePopupView::Start() {
  // Init comes first, so a derived popup can still set its parts there before Hide needs them.
  Init();
  Hide(nullptr, 0);
}

float& BasePopupView::BackgroundAlpha() {
  // The background's own element carries the fade; without one the popup
  // still works, it just does not dim the scene.
  static float unused = 0;
  auto* element = _background ? _background->GetComponent<kit::UiElement>() : nullptr;
  return element ? element->alpha : unused;
}

void BasePopupView::KillTweens() {
  auto& tweens = kit::TweenManager::Main();
  if (_background) tweens.KillTarget(_background);
  if (_panel) tweens.KillTarget(_panel);
}

void BasePopupView::Show() {
  if (!_background || !_panel) return;
  KillTweens();
  _shown = true;
  _background->SetActive(true);
  _panel->SetActive(true);
  // The panel is active but has no size during the fade; it grows only once the fade completes.
  _panel->transform.localScale = {0, 0, 0};
  kit::GameObject* panel = _panel;
  kit::DoFade(_background, BackgroundAlpha(), kBackgroundAlpha, kShowFadeSeconds)
      .SetEase(kit::Ease::Linear)
      .SetUnscaled()
      .OnComplete([panel] { kit::DoScale(*panel, 1.0f, kShowScaleSeconds).SetEase(kit::Ease::OutBack).SetUnscaled(); });
}

void BasePopupView::Hide(std::function<void()> callback, float seconds) {
  if (!_background || !_panel) {
    // A popup without parts has nothing to animate, but the caller's callback must still run.
    if (callback) callback();
    return;
  }
  KillTweens();
  auto finish = [this, callback = std::move(callback)] {
    _shown = false;
    _background->SetActive(false);
    _panel->SetActive(false);
    if (callback) callback();
  };
  if (seconds <= 0) {
    // Sets the end values the tweens would have reached, so the next Show fades from 0.
    _panel->transform.localScale = {0, 0, 0};
    BackgroundAlpha() = 0;
    finish();
    return;
  }
  kit::DoScale(*_panel, 0.0f, seconds).SetEase(kit::Ease::InBack).SetUnscaled();
  // Only the fade carries `finish`, so the callback runs once; the scale takes equally long.
  kit::DoFade(_background, BackgroundAlpha(), 0.0f, seconds)
      .SetEase(kit::Ease::Linear)
      .SetUnscaled()
      .OnComplete(std::move(finish));
}

}  // namespace zorbel
