#include "game/view/board/board_container.h"

#include <algorithm>
#include <cmath>

#include "kit/render3d/renderers.h"
#include "kit/scene/game_object.h"

namespace zorbel {

bool BoardLayout::Holds(kit::Vec3 c, float slack) const {
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) return false;
  return c.x >= Left() + ballRadius - slack && c.x <= Right() - ballRadius + slack &&
         c.y >= floorY + ballRadius - slack && c.y <= lidY - ballRadius + slack;
}

kit::Vec2 BoardLayout::ClampInside(kit::Vec2 c) const {
  float x = std::isfinite(c.x) ? c.x : 0.0f;
  float y = std::isfinite(c.y) ? c.y : spawnY;
  return {std::clamp(x, Left() + ballRadius, Right() - ballRadius),
          std::clamp(y, floorY + ballRadius, lidY - ballRadius)};
}

void BoardContainer::Awake() {
  const BoardLayout& l = _layout;
  float t = l.wallThickness, h = (l.lidY - l.floorY) / 2 + t, midY = (l.lidY + l.floorY) / 2;
  AddWall({0, l.floorY - t / 2}, {l.innerWidth / 2 + t, t / 2});
  AddWall({0, l.lidY + t / 2}, {l.innerWidth / 2 + t, t / 2});
  AddWall({l.Left() - t / 2, midY}, {t / 2, h});
  AddWall({l.Right() + t / 2, midY}, {t / 2, h});

  // The outline: walls and floor, open look at the top (the lid is unseen).
  auto* line = gameObject().AddComponent<kit::LineRenderer>();
  float e = 0.06f;
  line->points = {{l.Left() - e, l.spawnY + 0.2f, 0.3f},
                  {l.Left() - e, l.floorY - e, 0.3f},
                  {l.Right() + e, l.floorY - e, 0.3f},
                  {l.Right() + e, l.spawnY + 0.2f, 0.3f}};
  line->width = 0.12f;
  line->color = kit::Color::FromHex(0x8FA3D9, 0.9f);
}

void BoardContainer::AddWall(kit::Vec2 centre, kit::Vec2 half) {
  kit::BoxBodyDef def;
  def.center = centre;
  def.halfExtents = half;
  _walls.push_back(_world->AddStaticBox(def, &gameObject()));
}

void BoardContainer::OnDestroy() {
  for (kit::BodyId id : _walls) _world->Remove(id);
  _walls.clear();
}

}  // namespace zorbel
