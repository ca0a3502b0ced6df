#pragma once
// The board's decorations built with the puzzle's interface: the praise
// after a long chain, the tutorial finger for a player who has not merged
// yet, and the pictures of the item in use (the fan's cyclone, the change
// item's two balls trading places), hung from the item window's lower edge
// on the layer over it.
#include "game/view/puzzle_ui_context.h"

namespace zorbel {

// Where the item pictures are drawn: a canvas of its own over the item
// window's, the place under the middle of `window` (it follows the window).
kit::GameObject& BuildItemEffectArea(PuzzleUiContext& c, kit::GameObject& window);

// The fan's object (FanView shows and hides it): a propeller in `area` that
// spins each time it is shown.
kit::GameObject* BuildCycloneFan(kit::GameObject& area);

// The settings popup's bug-report button at `y` and, in development builds, the
// name of the settings sheet in use (hidden in review mode).
void BuildSettingsExtras(PuzzleUiContext& c, kit::GameObject& panel, float y);

// Praise, tutorial finger and the change picture (in `itemArea`); `host`
// holds their views.
void BuildPuzzleEffects(PuzzleUiContext& c, kit::GameObject& host, kit::GameObject& itemArea);

}  // namespace zorbel
