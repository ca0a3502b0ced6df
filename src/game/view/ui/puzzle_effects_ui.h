#pragma once
// The board's decorations built with the puzzle's interface: the praise
// after a long chain, the tutorial finger for a player who has not merged
// yet, the fan's cyclone over the box, and the change item's picture of two
// balls trading places, shown above the box while the item is in use.
#include "game/view/puzzle_ui_context.h"

namespace zorbel {

// The fan's object (FanView shows and hides it): a propeller over the box
// that spins each time it is shown.
kit::GameObject* BuildCycloneFan(PuzzleUiContext& c);

// The settings popup's bug-report button at `y` and, in development builds, the
// name of the settings sheet in use (hidden in review mode).
void BuildSettingsExtras(PuzzleUiContext& c, kit::GameObject& panel, float y);

// Praise, tutorial finger and change picture; `host` holds their views.
void BuildPuzzleEffects(PuzzleUiContext& c, kit::GameObject& host);

}  // namespace zorbel
