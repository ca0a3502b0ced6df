/*
 * Names item types for stored keys and events; changing a string here would leave counts saved
 * under the old key unread.
 */
#include "game/model/item/item_type.h"

namespace zorbel {

std::string ItemTypeName(ItemType type) {
  switch (type) {
    case ItemType::Hammer:
      return "Hammer";
    case ItemType::Heart:
      return "Heart";
    case ItemType::Change:
      return "Change";
    case ItemType::Fan:
      return "Fan";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace zorbel
