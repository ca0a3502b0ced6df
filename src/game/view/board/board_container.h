#pragma once
// The box the balls live in: a floor, two side walls and a lid, static
// bodies of the board's physics, drawn as one piece: a tinted back behind
// the balls and a rim with rounded lower corners and a lip at the top of
// each wall, up to the lid. Balls dropped at the spawn line fall and settle
// inside; the lid keeps blown balls in. Sizes in world units; the board's
// plane is z = 0.
#include <memory>
#include <vector>

#include "kit/math/vec.h"
#include "kit/physics/physics_world.h"
#include "kit/scene/component.h"

namespace zorbel {

struct BoardLayout {
  float ballRadius = 0.44f;  // diameter 0.88: touching balls are in reach of 1.0
  float innerWidth = 6.4f;   // seven balls across
  float floorY = -3.7f;      // top of the floor
  float lidY = 3.0f;         // underside of the lid: room for 40 balls at rest and a row to drop in
  float spawnY = 2.35f;      // the spawn line (createPosY)
  float wallThickness = 1.0f;

  // How balls feel. They roll (rotation free, damped) and slip along the
  // walls, so a fresh board settles into a rounded heap instead of towers
  // held up by the walls; a little bounce, no more.
  float ballFriction = 0.25f;
  float ballRestitution = 0.05f;
  float ballLinearDamping = 0.2f;
  float ballAngularDamping = 1.5f;
  float wallFriction = 0.05f;

  float Left() const { return -innerWidth / 2; }
  float Right() const { return innerWidth / 2; }
  // The spawn line's half width (createPosRangeX): balls start a ball's
  // width clear of the walls, so none is dropped grazing a wall.
  float SpawnRangeX() const { return innerWidth / 2 - 2 * ballRadius; }
  // Whether a ball centre lies inside the box (with `slack` world units).
  bool Holds(kit::Vec3 centre, float slack = 0.05f) const;
  // The nearest point inside the box where a ball fits.
  kit::Vec2 ClampInside(kit::Vec2 centre) const;
};

class BoardContainer : public kit::Component {
 public:
  BoardContainer(std::shared_ptr<kit::PhysicsWorld> world, BoardLayout layout)
      : _world(std::move(world)), _layout(layout) {}
  void Awake() override;
  void OnDestroy() override;
  const BoardLayout& Layout() const { return _layout; }
  // The rim's path (world points on the plane behind the balls), for tests.
  static std::vector<kit::Vec3> RimPath(const BoardLayout& layout);

 private:
  void AddWall(kit::Vec2 centre, kit::Vec2 half);
  void AddLook();
  std::shared_ptr<kit::PhysicsWorld> _world;
  BoardLayout _layout;
  std::vector<kit::BodyId> _walls;
};

}  // namespace zorbel
