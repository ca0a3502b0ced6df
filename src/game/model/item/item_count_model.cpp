#include "game/model/item/item_count_model.h"

#include <algorithm>

#include "game/model/saturating_add.h"
#include "kit/prefs/player_prefs.h"

namespace zorbel {

namespace {
std::string KeyOf(ItemType type) { return ItemCountModel::ITEM_COUNT_KEY + ItemTypeName(type); }
}  // namespace

int ItemCountModel::GetCount(ItemType type) const { return kit::PlayerPrefs::GetInt(KeyOf(type), 1); }

void ItemCountModel::UseItem(ItemType type) {
  // Two uses can overlap (a cancelled effect still consumes when it ends while
  // the next use already started); the count must not go negative.
  int count = GetCount(type);
  Store(type, count > 0 ? count - 1 : 0);
}

void ItemCountModel::AddCount(ItemType type, int add) { Store(type, SaturatingAdd(GetCount(type), add)); }

void ItemCountModel::Store(ItemType type, int count) {
  kit::PlayerPrefs::SetInt(KeyOf(type), count);
  _changedCountSubject.OnNext({type, GetCount(type)});
}

}  // namespace zorbel
