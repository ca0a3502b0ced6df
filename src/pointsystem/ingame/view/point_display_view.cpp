/*
 * Reads the balance once at start and then follows the change stream; both paths end in SetPoint,
 * which does nothing without a text.
 */
#include "pointsystem/ingame/view/point_display_view.h"

#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/flow/i_user_controller.h"
#include "pointsystem/ingame/core/user_data_presenter.h"

namespace zorbel {

void PointDisplayView::Start() {
  SetPoint(_user.GetUserPoint());
  _subscription = _userData.ObservableChangedPoint().Subscribe([this](const int& point) { SetPoint(point); });
}

void PointDisplayView::SetPoint(int point) {
  if (_text) _text->text = std::to_string(point) + _suffix;
}

}  // namespace zorbel
