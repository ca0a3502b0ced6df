#pragma once
// Builds the puzzle scene's interface: score, item buttons and window, item
// effects, the item shop, the level-raise, big-ball and max-ball popups, the
// settings popup with the sound and vibration switches, the rewarded-video
// stand-in, and the sound and haptic moments of the board. Everything made
// here lives as long as the scene.
//
// Layout (canvas units, 1080 wide, y down): the score in the top band, the
// settings button at its right end; the four item buttons in the bottom
// band, within thumb reach, each with its count and a "+" that opens the
// shop; the item window slides down over the top band while an item is in
// use, with its cancel button on the right, on a canvas above the point
// system's top band and its mission banner. Popups cover the whole screen
// on a canvas above the board's; the rewarded-video dialog sits above them.
#include "game/view/puzzle_ui_context.h"

namespace zorbel {

void BuildPuzzleUi(PuzzleUiContext& context);

}  // namespace zorbel
