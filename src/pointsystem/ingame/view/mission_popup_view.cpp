/*
 * Extends the popup's opening with a delayed reset of the list's scroll position.
 */
#include "pointsystem/ingame/view/mission_popup_view.h"

#include "kit/scene/tweens.h"
#include "ui/scroll_view.h"

namespace zorbel {

void MissionPopupView::Show() {
  BasePopupView::Show();
  if (!_scroll) return;
  // A local copy, so the delayed call holds the scroll area and not the view.
  ScrollView* scroll = _scroll;
  // Real time, like the popup's own animation.
  kit::DelayedCall(&gameObject(), kScrollResetDelay, [scroll] {
    scroll->SetVerticalNormalizedPosition(1);
    if (kit::GameObject* content = scroll->Content()) {
      content->Rect().anchoredPosition.x = 0;
      content->Rect().sizeDelta.x = 0;
    }
  }).SetUnscaled();
}

}  // namespace zorbel
