#pragma once
// Draws its object as a propeller of thick lines: `blades` blades of
// `length` world units around the object's local Y axis, turned with the
// object's world rotation and scale. The blades' lines are child objects.
#include <vector>

#include "kit/render3d/renderers.h"
#include "kit/scene/component.h"

namespace zorbel {

class PropellerView : public kit::Component {
 public:
  PropellerView(int blades, float length, float width, kit::Color color)
      : _blades(blades), _length(length), _width(width), _color(color) {}
  void Awake() override;
  void Update(float) override { Refresh(); }
  void Refresh();

 private:
  int _blades;
  float _length, _width;
  kit::Color _color;
  std::vector<kit::LineRenderer*> _lines;
};

}  // namespace zorbel
