/*
 * Turns mission-cleared notices into a banner that slides down, rests and slides back up. A new
 * notice fills the texts and sets a waiting flag; the per-frame update clears the flag and starts
 * the slide once no popup is shown.
 */
#include "app/views/mission_complete_notice_view.h"

#include <algorithm>

#include "kit/scene/tweens.h"
#include "kit/ui/ui_text.h"
#include "ui/base_popup_view.h"

namespace zorbel {

void MissionCompleteNoticeView::Init() {
  if (_reviewMode) {
    gameObject().SetActive(false);
    return;
  }
  _subscription =
      _presenter.ObservableNotice().Subscribe([this](const CompleteMissionNotice& notice) { OnNotice(notice); });
  gameObject().Rect().anchoredPosition.y = ScreenY(HiddenUpY());
}

void MissionCompleteNoticeView::OnNotice(const CompleteMissionNotice& notice) {
  std::string number = std::to_string(notice.MissionNumber);
  if (std::find(_showerDescriptions.begin(), _showerDescriptions.end(), number) != _showerDescriptions.end()) return;
  _showerDescriptions.push_back(number);
  if (descriptionText) descriptionText->text = notice.Description;
  const std::string condition = std::to_string(notice.ClearCondition);
  if (ratioText) ratioText->text = condition + "/" + condition;
  _waiting = true;
  Update(0);
}

void MissionCompleteNoticeView::Update(float) {
  if (!_waiting || !BasePopupView::ShownPopupNames().empty()) return;
  _waiting = false;
  SlideIn();
}

void MissionCompleteNoticeView::SlideIn() {
  kit::TweenManager::Main().KillTarget(&gameObject());
  MoveTo(anchoredShowY, 0);
  // Both moves are queued together: the return starts 0.3 + 4.0 = 4.3 s in, so the banner rests
  // for 4 s after its 0.3 s descent.
  MoveTo(HiddenUpY(), moveTime + showingTime);
}

void MissionCompleteNoticeView::OnClick() {
  // This also drops the delayed return queued by SlideIn, which would otherwise still run.
  kit::TweenManager::Main().KillTarget(&gameObject());
  MoveTo(HiddenUpY(), 0);
}

void MissionCompleteNoticeView::MoveTo(float upY, float delay) {
  kit::Vec2 to{gameObject().Rect().anchoredPosition.x, ScreenY(upY)};
  kit::DoAnchorPos(gameObject(), to, moveTime).SetDelay(delay).SetUnscaled();
}

}  // namespace zorbel
