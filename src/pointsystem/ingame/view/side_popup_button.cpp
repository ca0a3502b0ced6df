#include "pointsystem/ingame/view/side_popup_button.h"

#include "kit/routine/awaitables.h"
#include "kit/scene/game_object.h"
#include "kit/scene/tweens.h"
#include "ui/base_popup_view.h"

namespace zorbel {

void SidePopupButton::OnClick() {
  if (_isSelect) {
    if (_popup) _popup->Show();
  } else {
    _isSelect = true;
    SlideTo(selectedAnchoedPosX);
  }
  // One countdown, restarted by every tap: several running side by side
  // would each take the frame's time off the shared timer and end it early.
  _timer = kSelectSeconds;
  _countdown.Stop();
  _countdown = StartRoutine(Countdown());
}

kit::Routine SidePopupButton::Countdown() {
  while (_timer > 0) {
    co_await kit::NextFrame{};
    _timer -= gameObject().Routines().GetClock().UnscaledDeltaTime();
  }
  _timer = 0;
  _isSelect = false;
  SlideTo(defaultAnchoedPosX);
}

void SidePopupButton::SlideTo(float x) {
  kit::GameObject& obj = gameObject();
  kit::TweenManager::Main().KillTarget(&obj);
  kit::DoAnchorPos(obj, {x, obj.Rect().anchoredPosition.y}, kSlideSeconds).SetEase(kit::Ease::OutQuad).SetUnscaled();
}

}  // namespace zorbel
