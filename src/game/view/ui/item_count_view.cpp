/*
 * Reads the count once at Start, then follows the change events of its own type; both go through
 * Show, so the number and the button's look stay in step.
 */
#include "game/view/ui/item_count_view.h"

#include <string>

#include "kit/ui/ui_text.h"
#include "ui/disabled_style.h"

namespace zorbel {

void ItemCountView::Start() {
  Show(_presenter.GetItemCount(type));
  _subscription = _presenter.ObservableChangedItemCount().Subscribe([this](const ItemCountChange& change) {
    if (change.Type == type) Show(change.Count);
  });
}

void ItemCountView::Show(int count) {
  _text.text = std::to_string(count);
  if (_itemButton) ui::ApplyDisabledStyle(*_itemButton, count <= 0);
}

}  // namespace zorbel
