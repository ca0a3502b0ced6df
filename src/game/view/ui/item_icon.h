#pragma once
// How an item is drawn in this interface: a glyph on a coloured disc, a
// name and a line on how to use it. Indexed by the ItemType value.
#include <string>

#include "game/model/item_type.h"
#include "kit/math/vec.h"

namespace zorbel {

struct ItemIcon {
  std::string glyph;
  kit::Color color;
  std::string name;
  std::string description;
};

const ItemIcon& ItemIconOf(ItemType type);

}  // namespace zorbel
