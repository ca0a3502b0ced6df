#include "pointsystem/ingame/view/mission_badge_view.h"

#include "kit/scene/game_object.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/mission/i_completed_mission_count_controller.h"
#include "pointsystem/ingame/mission/i_completed_mission_count_presenter.h"
#include "pointsystem/ingame/view/i_slot_entry.h"

namespace zorbel {

// Listening starts with the component, not with its first frame: a badge
// may sit in a menu that is inactive while hidden.
void MissionBadgeView::Awake() {
  _subscriptions += _counts.ObservableCalculatedCount().Subscribe([this](const int& cleared) { Show(cleared); });
  if (_slot) {
    _subscriptions +=
        _slot->ObservableChangedCount().Subscribe([this](const int&) { _controller.CalculateCompleteCount(); });
  }
  Show(0);
}

void MissionBadgeView::Start() { _controller.CalculateCompleteCount(); }

void MissionBadgeView::Show(int clearedRows) {
  _number = clearedRows + (_slot ? _slot->GetBadgeSlotCount() : 0);
  const float scale = _number > 0 ? 1.0f : 0.0f;
  transform().localScale = {scale, scale, scale};
  if (_text) _text->text = std::to_string(_number);
}

}  // namespace zorbel
