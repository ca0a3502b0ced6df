#pragma once
// A band of the slot machine: a polyline given in its object's local space
// (so it moves, turns and scales with the object), drawn as a thick line.
// Bands are drawn in scene order over each other, which is how the machine
// is layered: back panels first, details after; all of them before the
// spheres (the lever's knob), unless told otherwise.
#include <vector>

#include "kit/render3d/renderers.h"

namespace zorbel {

class SlotShape : public kit::LineRenderer {
 public:
  SlotShape(std::vector<kit::Vec3> localPoints, float bandWidth, kit::Color bandColor) : local(std::move(localPoints)) {
    width = bandWidth;
    color = bandColor;
    behindSpheres = true;
  }
  void Awake() override { Place(); }
  void Update(float) override { Place(); }
  // Recomputes the world points from `local` and the object's placement.
  void Place();

  std::vector<kit::Vec3> local;
};

// A rectangle of `size` centred on `center` (local x, y), drawn as one vertical band.
SlotShape* AddPanel(kit::GameObject& parent, const char* name, kit::Vec2 center, kit::Vec2 size, kit::Color color,
                    float z = 0);
// A closed outline around the same rectangle.
SlotShape* AddFrame(kit::GameObject& parent, const char* name, kit::Vec2 center, kit::Vec2 size, float width,
                    kit::Color color, float z = 0);

}  // namespace zorbel
