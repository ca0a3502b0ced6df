#pragma once
// Fills the board: restores the saved board (what BoardRestore keeps of it;
// balls left out are replaced by new ones) or drops 40 new balls from the
// spawn line, tops the board up after every merge and hammer, and has the
// board saved. Every ball is built from the one ball template (sphere,
// number, circle body, view with its own presenter).
#include <memory>

#include "game/model/zorbel_installer.h"
#include "game/view/board/ball_view.h"
#include "game/view/board/board_container.h"
#include "kit/physics/physics_world.h"
#include "kit/routine/task.h"
#include "kit/scene/component.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class BallViewFactory : public kit::Component {
 public:
  static constexpr const char* kCreateBallCountKey = "CreateBallCount";

  // Everything referenced outlives the factory's object.
  BallViewFactory(ZorbelInstaller& installer, std::shared_ptr<kit::PhysicsWorld> world, BallViewServices services,
                  kit::GameObject& ballParent, BoardLayout layout)
      : _installer(installer),
        _world(std::move(world)),
        _services(services),
        _ballParent(ballParent),
        _layout(layout),
        createPosY(layout.spawnY),
        createPosRangeX(layout.SpawnRangeX()) {}

  void Start() override;

  // A ball of `level` at `pos` (world units), registered and counted.
  BallView* CreateBall(kit::Vec3 pos, int level);
  // Starts a spawn routine for the balls missing from NumberOfBallsOnStage.
  void CreateAdditionalBalls();
  // Spawn routines still dropping balls.
  int RunningSpawns() const { return _runningSpawns; }

 private:
  void Subscribe();
  void RestoreOrFill();
  kit::Routine SpawnRoutine(int count);

  ZorbelInstaller& _installer;
  std::shared_ptr<kit::PhysicsWorld> _world;
  BallViewServices _services;
  kit::GameObject& _ballParent;
  BoardLayout _layout;
  kit::SubscriptionBag _subscriptions;
  int _runningSpawns = 0;
  int _ballsToDrop = 0;  // ordered by running spawn routines, not created yet

 public:
  float createPosY;
  float createPosRangeX;
};

}  // namespace zorbel
