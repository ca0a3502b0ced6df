/*
 * Looks up an item's colour and Japanese texts in a fixed table by the item's numeric value.
 */
#include "game/view/popup/item_icon.h"

#include <array>

namespace zorbel {

const ItemIcon& ItemIconOf(ItemType type) {
  static const std::array<ItemIcon, 4> kIcons = {{
      {kit::Color::FromHex(0xE0605E), "ハンマー", "こわしたいボールをタップしてください"},
      {kit::Color::FromHex(0xF07AA8), "ハート", "レベルを1つ上げたいボールをタップしてください"},
      {kit::Color::FromHex(0x4FA3E8), "チェンジ", "入れかえたいボールを2つタップしてください"},
      {kit::Color::FromHex(0x4CBF7A), "ファン", "すべてのボールを吹き上げます"},
  }};
  // A value outside 0 to 3 gets the first row instead of reading past the table.
  int index = static_cast<int>(type);
  return kIcons[index >= 0 && index < 4 ? index : 0];
}

}  // namespace zorbel
