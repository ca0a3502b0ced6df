/*
 * Turns mission and balance events into requests for a fresh count; the event values are ignored
 * because the controller does the counting.
 */
#include "pointsystem/ingame/view/check_completed_count_view.h"

#include "pointsystem/ingame/core/user_data_presenter.h"
#include "pointsystem/ingame/mission/i_completed_mission_count_controller.h"
#include "shared/mission/i_advance_mission_presenter.h"

namespace zorbel {

void CheckCompletedCountView::Start() {
  _subscriptions += _advance.ObservableAdvancedMission().Subscribe(
      [this](const std::string&) { _controller.CalculateCompleteCount(); });
  _subscriptions +=
      _user.ObservableChangedPoint().Subscribe([this](const int&) { _controller.CalculateCompleteCount(); });
  // Gives a first count without waiting for an event.
  _controller.CalculateCompleteCount();
}

}  // namespace zorbel
