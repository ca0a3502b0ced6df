#include "game/model/ball_material.h"

namespace zorbel {

BallMaterial::BallMaterial(BallColors colors) : _colors(std::move(colors)) {
  if (_colors.colors.empty()) _colors = BallColors::BuiltIn();
}

kit::Color BallMaterial::GetColor(int level) const {
  int n = static_cast<int>(_colors.colors.size());
  int index = level % n;
  if (index < 0) index += n;  // levels are never negative; keep the index valid anyway
  return _colors.colors[static_cast<std::size_t>(index)];
}

}  // namespace zorbel
