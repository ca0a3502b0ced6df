/*
 * Maps levels to colours and marks, asking the colour-blind setting on each call, so a switch
 * shows at the next query without rebuilding the material.
 */
#include "game/model/ball/ball_material.h"

#include "game/model/palette/color_blind_palette.h"

namespace zorbel {

BallMaterial::BallMaterial(BallColors colors, const ColorBlindSetting* colorBlind)
    : _colors(std::move(colors)), _colorBlindColors(ColorBlindPalette::Colors()), _colorBlind(colorBlind) {
  // Pick takes the level modulo the palette size, so an empty list would divide by zero.
  if (_colors.colors.empty()) _colors = BallColors::BuiltIn();
}

kit::Color BallMaterial::GetColor(int level) const {
  return Pick(IsColorBlindSafe() ? _colorBlindColors : _colors, level);
}

BallMark BallMaterial::MarkOf(int level) const {
  return IsColorBlindSafe() ? ColorBlindPalette::MarkOf(level) : BallMark::None;
}

kit::Color BallMaterial::Pick(const BallColors& palette, int level) {
  int n = static_cast<int>(palette.colors.size());
  // With 10 colours, level 12 gives 2; level -1 gives -1, raised to 9 below.
  int index = level % n;
  if (index < 0) index += n;  // levels are never negative; keep the index valid anyway
  return palette.colors[static_cast<std::size_t>(index)];
}

}  // namespace zorbel
