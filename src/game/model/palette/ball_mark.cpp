/*
 * Turns a ball mark into its text name; a value outside the enum reads as a plain ball.
 */
#include "game/model/palette/ball_mark.h"

namespace zorbel {

const char* BallMarkName(BallMark mark) {
  switch (mark) {
    case BallMark::None:
      return "none";
    case BallMark::Ring:
      return "ring";
    case BallMark::Dots:
      return "dots";
    case BallMark::DoubleRing:
      return "double_ring";
    case BallMark::Bars:
      return "bars";
  }
  return "none";
}

}  // namespace zorbel
