/*
 * Rebuilds the point-history rows from each published answer, going through prepared texts instead
 * of the raw results.
 */
#include "pointsystem/ingame/view/points/point_history_list_view.h"

#include "kit/scene/game_object.h"
#include "pointsystem/ingame/exchange/point_history_rows.h"
#include "pointsystem/ingame/view/points/point_history_view.h"

namespace zorbel {

void PointHistoryListView::Init() {
  _subscription = _history.ObservablePointHistory().Subscribe(
      [this](const PointHistoryPresenter::Results& results) { OnHistory(results); });
}

void PointHistoryListView::OnHistory(const PointHistoryPresenter::Results& results) {
  ClearRows();
  kit::GameObject* content = Content();
  if (!content || !_makeRow) return;
  // The height and row indexes follow the filtered texts: five results with two unapproved give
  // three rows, 0 to 2, without gaps.
  const std::vector<std::string> texts = PointHistoryRows::Of(results);
  SetContentHeight(static_cast<int>(texts.size()));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    PointHistoryView* row = _makeRow(*content, static_cast<int>(i));
    // A row the factory does not make is passed over; later ones keep their indexes.
    if (!row) continue;
    row->Set(texts[i]);
    AddRow(row->gameObject(), static_cast<int>(i), kRowScale);
  }
  ScrollToTop();
}

}  // namespace zorbel
