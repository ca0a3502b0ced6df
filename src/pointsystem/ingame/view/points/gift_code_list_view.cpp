/*
 * Rebuilds the gift-code rows from scratch on each published answer, then scrolls back to the top.
 */
#include "pointsystem/ingame/view/points/gift_code_list_view.h"

#include "kit/scene/game_object.h"
#include "pointsystem/ingame/view/points/gift_code_view.h"

namespace zorbel {

void GiftCodeListView::Init() {
  _subscription = _codes.ObservableExchangeCode().Subscribe(
      [this](const ExchangeCodePresenter::Results& results) { OnCodes(results); });
}

void GiftCodeListView::OnCodes(const ExchangeCodePresenter::Results& results) {
  // Old rows go before the checks below, so they disappear even when no new ones can be made.
  ClearRows();
  kit::GameObject* content = Content();
  if (!content || !_makeRow) return;
  SetContentHeight(static_cast<int>(results.size()));
  for (std::size_t i = 0; i < results.size(); ++i) {
    GiftCodeView* row = _makeRow(*content, static_cast<int>(i));
    // A skipped row still counts in the height and keeps its index.
    if (!row) continue;
    row->Set(results[i]);
    AddRow(row->gameObject(), static_cast<int>(i), kRowScale);
  }
  ScrollToTop();
}

}  // namespace zorbel
