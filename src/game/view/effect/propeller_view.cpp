/*
 * Makes one child line per blade on Awake and keeps those renderers in _lines. Refresh then
 * rewrites their points from the object's current world transform, on Awake and on each Update.
 */
#include "game/view/effect/propeller_view.h"

#include <cmath>

#include "kit/scene/game_object.h"

namespace zorbel {

void PropellerView::Awake() {
  for (int i = 0; i < _blades; ++i) {
    auto* line = gameObject().CreateChild("Blade")->AddComponent<kit::LineRenderer>();
    line->width = _width;
    line->color = _color;
    _lines.push_back(line);
  }
  Refresh();
}

void PropellerView::Refresh() {
  const kit::Vec3 centre = gameObject().WorldPosition();
  const kit::Quat turn = gameObject().WorldRotation();
  const kit::Vec3 scale = gameObject().WorldScale();
  // One factor serves all axes, so blades keep their shape: a scale of (2, -3, 1) gives 3.
  const float k = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    // Spreads the blades evenly: three blades sit at about 0, 2.09 and 4.19 radians.
    float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(_lines.size());
    // A blade in the local X-Z plane, slightly curved (three points).
    std::vector<kit::Vec3> points;
    for (float t : {0.15f, 0.6f, 1.0f}) {
      // The angle grows with the distance, which curves the blade: its tip is 0.35 radians past a.
      float bend = a + 0.35f * t;
      kit::Vec3 local{std::cos(bend) * _length * t, 0, std::sin(bend) * _length * t};
      points.push_back(centre + turn.Rotate(local) * k);
    }
    _lines[i]->points = std::move(points);
  }
}

}  // namespace zorbel
