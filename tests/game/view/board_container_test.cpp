/*
 * Checks the outline of the board's rim and the way dropped balls pile up inside the box. The rim
 * test needs nothing but a default BoardLayout, while the heap test puts a BoardContainer into a
 * scene and shares one physics world with it. That world is stepped by hand, so the balls move
 * only when the test says so. The main scene manager is global state, which is why the heap test
 * clears it before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/view/board/board_container.h"
#include "kit/physics/physics_world.h"
#include "kit/scene/scene_manager.h"

namespace zorbel {
namespace {

TEST(BoardContainer, TheRimIsOnePieceOutsideTheWallsUpToTheLid) {
  BoardLayout layout;
  std::vector<kit::Vec3> rim = BoardContainer::RimPath(layout);
  ASSERT_GE(rim.size(), 10u);
  for (std::size_t i = 1; i < rim.size(); ++i) {
    float step = std::hypot(rim[i].x - rim[i - 1].x, rim[i].y - rim[i - 1].y);
    EXPECT_GT(step, 0.0f) << "no repeated point at " << i;
    EXPECT_LE(step, 0.41f) << "no long piece at " << i;
    EXPECT_EQ(rim[i].z, rim[0].z) << "one plane";
    // Clear of every ball the box can hold, the ones in its corners too.
    float dx =
        std::max({layout.Left() + layout.ballRadius - rim[i].x, 0.0f, rim[i].x - (layout.Right() - layout.ballRadius)});
    float dy =
        std::max({layout.floorY + layout.ballRadius - rim[i].y, 0.0f, rim[i].y - (layout.lidY - layout.ballRadius)});
    // dx and dy lead from the rim point to the nearest place a ball's centre can be, which is the
    // box shrunk by one radius. A distance of a radius plus 0.05 therefore leaves a gap of 0.05 to
    // the ball's edge.
    EXPECT_GE(std::hypot(dx, dy), layout.ballRadius + 0.05f) << "rim point " << i;
  }
  EXPECT_FLOAT_EQ(rim.front().y, layout.lidY);
  EXPECT_FLOAT_EQ(rim.back().y, layout.lidY);
  EXPECT_FLOAT_EQ(rim.front().x, -rim.back().x) << "symmetric";
}

// Forty balls dropped on the spawn line as the factory drops them settle into
// a heap that is highest in the middle, not in towers held up by the walls.
TEST(BoardContainer, FortyDroppedBallsSettleIntoAHeapNotAgainstTheWalls) {
  kit::SceneManager::Main().Clear();
  kit::SceneManager::Main().Register("Board", [](kit::Scene&) {});
  kit::SceneManager::Main().LoadScene("Board");
  kit::SceneManager::Main().Update(0);
  BoardLayout layout;
  auto world = std::make_shared<kit::PhysicsWorld>();
  kit::SceneManager::Main().ActiveScene()->CreateObject("Board")->AddComponent<BoardContainer>(world, layout);

  std::vector<kit::BodyId> balls;
  std::uint32_t seed = 12345;
  // Gives a repeatable number from 0 up to but not including 1. The unsigned product wraps by
  // design, and dropping the low 8 bits leaves 24, which a float holds exactly.
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 40; ++i) {
    kit::CircleBodyDef def;
    def.radius = layout.ballRadius;
    def.friction = layout.ballFriction;
    def.restitution = layout.ballRestitution;
    def.linearDamping = layout.ballLinearDamping;
    def.angularDamping = layout.ballAngularDamping;
    def.fixedRotation = false;
    // Maps 0..1 to -1..1 across the spawn line: 0.75 becomes 0.5, half of SpawnRangeX to the
    // right.
    def.position = {(next() * 2 - 1) * layout.SpawnRangeX(), layout.spawnY};
    balls.push_back(world->AddCircle(def));
    for (int s = 0; s < 3; ++s) world->Step();  // 0.05 s between balls
  }
  // Eight more seconds let the heap come to rest before speeds and heights are read.
  for (int s = 0; s < 60 * 8; ++s) world->Step();

  // The start value lies far below the box, so a heap with no ball in the middle fails the last
  // check unless the walls have none either.
  float wallTop = -100, middleTop = -100;
  for (kit::BodyId id : balls) {
    kit::Vec2 p = world->Position(id);
    ASSERT_TRUE(layout.Holds({p.x, p.y, 0}));
    EXPECT_LT(std::hypot(world->Velocity(id).x, world->Velocity(id).y), 0.2f) << "at rest";
    bool atWall = p.x < layout.Left() + 2.5f * layout.ballRadius || p.x > layout.Right() - 2.5f * layout.ballRadius;
    bool inMiddle = std::abs(p.x) < 1.5f * layout.ballRadius;
    if (atWall) wallTop = std::max(wallTop, p.y);
    if (inMiddle) middleTop = std::max(middleTop, p.y);
  }
  EXPECT_GE(middleTop, wallTop) << "the middle of the heap is its top";
  kit::SceneManager::Main().Clear();
}

}  // namespace
}  // namespace zorbel
