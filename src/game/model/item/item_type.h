#pragma once
#include <string>

namespace zorbel {

// The names are part of stored keys and event names.
enum class ItemType : int { Hammer = 0, Heart = 1, Change = 2, Fan = 3 };

// "Hammer", "Heart", "Change", "Fan"; the decimal value for anything else.
std::string ItemTypeName(ItemType type);

}  // namespace zorbel
