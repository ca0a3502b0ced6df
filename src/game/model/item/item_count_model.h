#pragma once
// Item counts, kept in the key-value store under "ItemRemainCount_" + the
// type's name; 1 when absent (a new player starts with one of each).
#include "game/model/item/i_item_presenter.h"
#include "kit/stream/subject.h"

namespace zorbel {

class ItemCountModel {
 public:
  static constexpr const char* ITEM_COUNT_KEY = "ItemRemainCount_";

  int GetCount(ItemType type) const;
  // Stores count - 1, never below 0, then publishes the stored count.
  void UseItem(ItemType type);
  // Stores count + add, then publishes the stored count.
  void AddCount(ItemType type, int add);
  const kit::Observable<ItemCountChange>& ObservableChangedCount() const { return _changedCountSubject; }

 private:
  void Store(ItemType type, int count);
  kit::Subject<ItemCountChange> _changedCountSubject;
};

}  // namespace zorbel
