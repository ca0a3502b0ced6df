#pragma once
// How an item is shown in this interface: the colour of its disc (its
// picture is in hud_icon_art.h), a name and a line on how to use it.
// Indexed by the ItemType value.
#include <string>

#include "game/model/item/item_type.h"
#include "kit/math/vec.h"

namespace zorbel {

struct ItemIcon {
  kit::Color color;
  std::string name;
  std::string description;
};

const ItemIcon& ItemIconOf(ItemType type);

}  // namespace zorbel
