#pragma once
// The colour of each level; colours repeat every n levels for n colours.
#include "game/model/ball_colors.h"
#include "kit/math/vec.h"

namespace zorbel {

class BallMaterial {
 public:
  // An empty list is replaced by the built-in palette.
  explicit BallMaterial(BallColors colors);

  kit::Color GetColor(int level) const;
  // Sets a ball material's colour to GetColor(level).
  void AdjustToLevel(int level, kit::Color& material_color) const { material_color = GetColor(level); }

 private:
  BallColors _colors;
};

}  // namespace zorbel
