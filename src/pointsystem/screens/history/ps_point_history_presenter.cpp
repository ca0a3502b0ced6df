/*
 * Joins the records in the signal's order and ends each with a newline, so no records give an
 * empty text, which the view shows as its empty state.
 */
#include "pointsystem/screens/history/ps_point_history_presenter.h"

#include "pointsystem/screens/common/ps_date_time.h"

namespace zorbel::screens {

std::string PsPointHistoryPresenter::Text(const PointHistorytViewSignal& signal) {
  std::string text;
  for (const auto& record : signal.Records) {
    text += PsDateTime::DateTimeText(record.Date) + "    " + record.Status + "    " + record.Point + "ポイント\n";
  }
  return text;
}

}  // namespace zorbel::screens
