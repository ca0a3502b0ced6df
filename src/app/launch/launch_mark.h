#pragma once
// The game's mark on the launch screen, painted by our own code as the
// icons are: a big ball over two smaller ones, joined by the chain line that
// merges them, each part in its own colour ("LaunchMark" and its parts).
#include "kit/math/vec.h"
#include "kit/scene/game_object.h"

namespace zorbel {

// Builds the mark under `parent`, centred at `centre`, `side` canvas units square.
kit::GameObject* BuildLaunchMark(kit::GameObject& parent, kit::Vec2 centre, float side);

}  // namespace zorbel
