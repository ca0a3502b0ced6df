#pragma once
// The shapes of a ball's mark (see BallMark) as panels around the ball's
// centre on screen. Everything keeps clear of the middle band where the
// number sits, so the number stays as readable as on a plain ball.
#include <vector>

#include "game/model/palette/ball_mark.h"
#include "kit/math/vec.h"
#include "kit/render3d/world_panels.h"

namespace zorbel {

class BallMarkPanels {
 public:
  // `radius`: the ball's radius on screen, canvas units; `ink`: the colour
  // of the ball's number, which the mark is drawn in.
  static std::vector<kit::WorldPanels::Panel> For(BallMark mark, float radius, kit::Color ink);
};

}  // namespace zorbel
