#pragma once
#include <string>
#include <vector>

#include "game/model/item/item_type.h"

namespace zorbel {

// An item's effect is to be shown on these balls.
struct ItemEffect {
  ItemType Type = ItemType::Hammer;
  std::vector<std::string> Uuids;
};

}  // namespace zorbel
