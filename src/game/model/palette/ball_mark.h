#pragma once
// The shape drawn on a ball in the colour-blind-safe look, so that balls of
// neighbouring levels differ by more than their colour.
namespace zorbel {

enum class BallMark {
  None,        // a plain ball
  Ring,        // one ring along the rim
  Dots,        // a ring of dots along the rim
  DoubleRing,  // two thin rings along the rim
  Bars,        // a bar above and a bar below the number
};

// "none", "ring", "dots", "double_ring", "bars".
const char* BallMarkName(BallMark mark);

}  // namespace zorbel
