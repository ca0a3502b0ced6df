#pragma once
#include <string>

namespace zorbel {

// A ball rose to `Level`. `IsLast`: this level-up ends a merge or an item
// action, so the level is final.
struct LevelUpMessage {
  std::string Uuid;
  int Level = 0;
  bool IsLast = false;
};

}  // namespace zorbel
