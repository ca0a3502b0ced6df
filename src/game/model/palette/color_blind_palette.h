#pragma once
// The colour-blind-safe look of the balls: ten colours built around the
// Okabe-Ito set, ordered so that neighbouring levels alternate between dark
// and light and stay far apart under protanopia, deuteranopia and
// tritanopia; and a mark per level that changes from each level to the next
// (five marks in turn, so any five consecutive levels differ in mark).
#include "game/model/palette/ball_colors.h"
#include "game/model/palette/ball_mark.h"

namespace zorbel {

class ColorBlindPalette {
 public:
  static BallColors Colors();
  static BallMark MarkOf(int level);
};

}  // namespace zorbel
