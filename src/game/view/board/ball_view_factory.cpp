#include "game/view/board/ball_view_factory.h"

#include <string>

#include "game/model/save/board_restore.h"
#include "game/model/saturating_add.h"
#include "game/model/tag_layer_const.h"
#include "kit/log/log.h"
#include "kit/physics/rigid_body.h"
#include "kit/prefs/player_prefs.h"
#include "kit/render3d/renderers.h"
#include "kit/render3d/world_label.h"
#include "kit/render3d/world_panels.h"
#include "kit/routine/awaitables.h"
#include "kit/scene/game_object.h"

namespace zorbel {

void BallViewFactory::Start() {
  Subscribe();
  RestoreOrFill();
}

void BallViewFactory::Subscribe() {
  _subscriptions += _installer.GetBallConnectPresenter().ObservableMergeFinish().Subscribe(
      [this](const kit::Unit&) { CreateAdditionalBalls(); });
  _subscriptions += _installer.GetItemPresenter().ObservableFinishedItemTime().Subscribe([this](const ItemType& t) {
    if (t == ItemType::Hammer) CreateAdditionalBalls();
  });
  _subscriptions += _installer.GetBallLevelPresenter().ObservableFixedFinalMergeLevel().Subscribe(
      [this](const int&) { _installer.GetSaveDataPresenter().Save(); });
}

void BallViewFactory::RestoreOrFill() {
  const GameConfig& config = _installer.GetGameConfig();
  BoardRestore::Result board = BoardRestore::Select(_installer.GetSaveDataPresenter().Load(), config);
  if (board.leftOut > 0) {
    kit::log::Warning(
        "board: %zu stored ball(s) left out (more than the %d the board holds, or a level outside 0 to %d)",
        board.leftOut, config.NumberOfBallsOnStage, BoardRestore::HighestLevel(config));
  }
  if (board.balls.empty()) {
    StartRoutine(SpawnRoutine(config.NumberOfBallsOnStage));
    return;
  }
  // A stored position outside the box (a hand-edited or foreign save) would
  // leave that ball stranded for good: it is brought back inside.
  for (const BallSaveData& ball : board.balls) {
    kit::Vec2 at = _layout.ClampInside({ball.WorldPosition.x, ball.WorldPosition.y});
    CreateBall({at.x, at.y, config.PlayingPosZ}, ball.Level);
  }
  // What was left out is replaced by new balls, and the repaired board is
  // stored at once (the spawn routine saves at its end).
  if (board.leftOut > 0) {
    StartRoutine(SpawnRoutine(config.NumberOfBallsOnStage - static_cast<int>(board.balls.size())));
  }
}

BallView* BallViewFactory::CreateBall(kit::Vec3 pos, int level) {
  // The ball template.
  kit::GameObject* obj = _ballParent.CreateChild("Ball");
  obj->SetTag(TagLayerConst::TAG_BALL);
  obj->SetWorldPosition(pos);
  auto* sphere = obj->AddComponent<kit::SphereRenderer>();
  sphere->radius = _layout.ballRadius;
  auto* label = obj->AddComponent<kit::WorldLabel>();
  label->style.weight = kit::FontWeight::Bold;
  obj->AddComponent<kit::WorldPanels>();
  kit::CircleBodyDef body;
  body.radius = _layout.ballRadius;
  body.friction = _layout.ballFriction;
  body.restitution = _layout.ballRestitution;
  body.linearDamping = _layout.ballLinearDamping;
  body.angularDamping = _layout.ballAngularDamping;
  body.fixedRotation = false;
  auto* rigidbody = obj->AddComponent<kit::RigidBody>(_world, body);
  rigidbody->SyncFromObject();
  auto* view = obj->AddComponent<BallView>(_installer.MakeBallPresenter(), _services);
  view->Init(level);

  int n = SaturatingAdd(kit::PlayerPrefs::GetInt(kCreateBallCountKey, 0), 1);
  kit::PlayerPrefs::SetInt(kCreateBallCountKey, n);
  _installer.Analytics().SendEvent({"cube_create", "cube_" + std::to_string(n)});
  return view;
}

void BallViewFactory::CreateAdditionalBalls() {
  // Balls a running spawn routine has still to drop are missing from the
  // count too: a merge during the first fill (or a hammer during a refill)
  // must not order them a second time, or the board ends with more than it
  // holds and the surplus is lost at the next start.
  int missing =
      _installer.GetGameConfig().NumberOfBallsOnStage - _installer.GetBallViewProvider().GetBallsCount() - _ballsToDrop;
  StartRoutine(SpawnRoutine(missing > 0 ? missing : 0));
}

kit::Routine BallViewFactory::SpawnRoutine(int count) {
  ++_runningSpawns;
  _ballsToDrop += count;
  const GameConfig& config = _installer.GetGameConfig();
  for (int i = 0; i < count; ++i) {
    float x = _installer.Random().Range(-createPosRangeX, createPosRangeX);
    --_ballsToDrop;
    CreateBall({x, createPosY, config.PlayingPosZ}, _installer.GetBallLevel().GetRandom());
    co_await kit::WaitRealSeconds(config.BetweenBallCreateTime);
  }
  _installer.GetSaveDataPresenter().Save();
  --_runningSpawns;
}

}  // namespace zorbel
