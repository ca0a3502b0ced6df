#pragma once
// Rounded panels drawn in the UI pass around their object's projected world
// position, before the object's own WorldLabel (so its label stays on top;
// objects' overlays are drawn from the farthest to the nearest): rings, dots
// and bars on a sphere, or a flat badge in front of everything. A circle is a square panel whose corner radius is
// half its side; a ring is one with a clear fill and an outline.
#include <optional>
#include <vector>

#include "kit/math/vec.h"
#include "kit/render/renderer.h"
#include "kit/scene/component.h"

namespace kit {

class WorldPanels : public Component {
 public:
  struct Panel {
    Vec2 offset;  // of the panel's centre from the projected position, y down
    Vec2 size;
    float cornerRadius = 0;
    Color fill{0, 0, 0, 0};
    std::optional<Outline> outline;
  };

  // Offsets, sizes, radii and outline widths in canvas units at the
  // reference scale.
  std::vector<Panel> panels;
  // Scales the panels with the object's world scale relative to this one.
  float referenceScale = 1.0f;
};

}  // namespace kit
