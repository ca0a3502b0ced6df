/*
 * Turns local polylines into world points for the line renderer, and builds the panels and frames
 * of the machine as such lines. Both builders make a child object and only fill in its local
 * points; Place does the rest, on Awake and on each Update.
 */
#include "slot/slot_shape.h"

#include <algorithm>
#include <cmath>

#include "kit/scene/game_object.h"

namespace zorbel {

void SlotShape::Place() {
  const kit::GameObject& obj = gameObject();
  const kit::Vec3 origin = obj.WorldPosition();
  const kit::Quat rotation = obj.WorldRotation();
  const kit::Vec3 s = obj.WorldScale();
  points.resize(local.size());
  for (std::size_t i = 0; i < local.size(); ++i) {
    // Scale comes first, then rotation, then the move to the origin. Only the points are scaled;
    // the band's width is not.
    const kit::Vec3 p{local[i].x * s.x, local[i].y * s.y, local[i].z * s.z};
    points[i] = origin + rotation.Rotate(p);
  }
  width = std::max(0.0f, width);
}

SlotShape* AddPanel(kit::GameObject& parent, const char* name, kit::Vec2 center, kit::Vec2 size, kit::Color color,
                    float z) {
  kit::GameObject* obj = parent.CreateChild(name);
  // A panel is a line from bottom to top, as thick as the panel is wide: size 2 by 4 at the centre
  // (0, 0) gives points (0, -2) and (0, 2) with width 2.
  const float half = size.y * 0.5f;
  return obj->AddComponent<SlotShape>(
      std::vector<kit::Vec3>{{center.x, center.y - half, z}, {center.x, center.y + half, z}}, size.x, color);
}

SlotShape* AddFrame(kit::GameObject& parent, const char* name, kit::Vec2 center, kit::Vec2 size, float width,
                    kit::Color color, float z) {
  kit::GameObject* obj = parent.CreateChild(name);
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  // The first side again at the end, so the closing corner is mitred too.
  std::vector<kit::Vec3> loop{{center.x - hx, center.y - hy, z}, {center.x + hx, center.y - hy, z},
                              {center.x + hx, center.y + hy, z}, {center.x - hx, center.y + hy, z},
                              {center.x - hx, center.y - hy, z}, {center.x + hx, center.y - hy, z}};
  return obj->AddComponent<SlotShape>(std::move(loop), width, color);
}

}  // namespace zorbel
