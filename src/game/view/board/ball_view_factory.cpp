#include "game/view/board/ball_view_factory.h"

#include <string>

#include "game/model/tag_layer_const.h"
#include "kit/physics/rigid_body.h"
#include "kit/prefs/player_prefs.h"
#include "kit/render3d/renderers.h"
#include "kit/render3d/world_label.h"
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
  std::vector<BallSaveData> saved = _installer.GetSaveDataPresenter().Load();
  if (saved.empty()) {
    StartRoutine(SpawnRoutine(_installer.GetGameConfig().NumberOfBallsOnStage));
    return;
  }
  // A stored position outside the box (a hand-edited or foreign save) would
  // leave that ball stranded for good: it is brought back inside.
  float z = _installer.GetGameConfig().PlayingPosZ;
  for (const BallSaveData& ball : saved) {
    kit::Vec2 at = _layout.ClampInside({ball.WorldPosition.x, ball.WorldPosition.y});
    CreateBall({at.x, at.y, z}, ball.Level);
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
  kit::CircleBodyDef body;
  body.radius = _layout.ballRadius;
  auto* rigidbody = obj->AddComponent<kit::RigidBody>(_world, body);
  rigidbody->SyncFromObject();
  auto* view = obj->AddComponent<BallView>(_installer.MakeBallPresenter(), _services);
  view->Init(level);

  int n = kit::PlayerPrefs::GetInt(kCreateBallCountKey, 0) + 1;
  kit::PlayerPrefs::SetInt(kCreateBallCountKey, n);
  _installer.Analytics().SendEvent({"cube_create", "cube_" + std::to_string(n)});
  return view;
}

void BallViewFactory::CreateAdditionalBalls() {
  int missing = _installer.GetGameConfig().NumberOfBallsOnStage - _installer.GetBallViewProvider().GetBallsCount();
  StartRoutine(SpawnRoutine(missing));
}

kit::Routine BallViewFactory::SpawnRoutine(int count) {
  ++_runningSpawns;
  const GameConfig& config = _installer.GetGameConfig();
  for (int i = 0; i < count; ++i) {
    float x = _installer.Random().Range(-createPosRangeX, createPosRangeX);
    CreateBall({x, createPosY, config.PlayingPosZ}, _installer.GetBallLevel().GetRandom());
    co_await kit::WaitRealSeconds(config.BetweenBallCreateTime);
  }
  _installer.GetSaveDataPresenter().Save();
  --_runningSpawns;
}

}  // namespace zorbel
