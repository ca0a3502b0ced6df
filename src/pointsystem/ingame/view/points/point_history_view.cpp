/*
 * Keeps the row's text and copies it to the label if set.
 */
#include "pointsystem/ingame/view/points/point_history_view.h"

#include "kit/ui/ui_text.h"

namespace zorbel {

void PointHistoryView::Set(const std::string& text) {
  _text = text;
  if (historyText) historyText->text = text;
}

}  // namespace zorbel
