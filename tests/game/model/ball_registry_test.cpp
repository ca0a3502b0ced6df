/*
 * Checks how balls enter the registries and how a presenter turns events from chains, items and
 * the spawn minimum into calls on its view. Most tests use the Puzzle scene and read the fake
 * view's fields afterwards. The chain test replaces the scene's connect presenter with subjects it
 * fires by hand, so each event can be checked alone.
 */
#include <gtest/gtest.h>

#include "game/model/ball/ball_model.h"
#include "game/model/ball/ball_model_provider.h"
#include "puzzle_fixture.h"

namespace zorbel {
namespace {

using testing::Puzzle;

TEST(BallModelProvider, UnknownOrRepeatedBallsAreLoggedNotThrown) {
  BallModelProvider provider;
  auto model = std::make_shared<BallModel>();
  model->Init("a", 1);
  provider.Register(model);

  ::testing::internal::CaptureStderr();
  // Three misuses in a row: an empty identifier, an unknown one and a second registration. The
  // count of 1 below shows that neither the failed removal nor the repeat changed the registry.
  EXPECT_EQ(provider.Find(""), nullptr);
  provider.Remove("missing");
  provider.Register(model);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("指定したUUIDを持つボールが存在しません"), std::string::npos);
  EXPECT_NE(log.find("追加済みのボールです"), std::string::npos);
  EXPECT_EQ(provider.Count(), 1u);
  EXPECT_EQ(provider.Find("a"), model);
}

TEST(BallPresenter, EachBallGetsItsOwnIdentifierAndRegistersInBothRegistries) {
  Puzzle p;
  auto& a = p.AddBall(1);
  auto& b = p.AddBall(1);
  EXPECT_NE(a.uuid, b.uuid);
  // A UUID in text form has 32 hex digits and 4 hyphens. Both balls have level 1, so the level
  // alone cannot tell them apart.
  EXPECT_EQ(a.uuid.size(), 36u);
  EXPECT_EQ(p.installer.GetBallViewProvider().GetBallsCount(), 2);
  EXPECT_EQ(p.installer.GetBallModelProvider().Find(b.uuid)->Level(), 1);
}

TEST(BallPresenter, RaisedMinimumLiftsOnlyLowerBallsWithoutFixingALevel) {
  Puzzle p;
  auto& low = p.AddBall(0);
  auto& mid = p.AddBall(2);
  auto& high = p.AddBall(3);
  int fixed = 0;
  auto sub =
      p.installer.GetBallLevelPresenter().ObservableFixedFinalMergeLevel().Subscribe([&](const int&) { ++fixed; });
  // The raise counts from this stored 2, which is why the minimum becomes 3. The ball at 0 gets
  // there in a single LevelUp call, and the one already at 3 gets none.
  kit::PlayerPrefs::SetInt("BallLevel", 2);
  p.installer.GetBallLevel().RaiseRange(13);  // minimum 3
  EXPECT_EQ(low.levelUps, std::vector<int>{3});
  EXPECT_EQ(mid.levelUps, std::vector<int>{3});
  EXPECT_TRUE(high.levelUps.empty());
  EXPECT_EQ(fixed, 0);
}

// Event source fired by hand: each observable is a separate subject, so a test can send a merge
// start without any chain before it.
struct FakeConnect : IBallConnectPresenter {
  kit::Subject<BallConnectList> connected, fixed;
  kit::Subject<kit::Unit> start, finish, max;
  const kit::Observable<BallConnectList>& ObservableConnected() const override { return connected; }
  const kit::Observable<BallConnectList>& ObservableFixedConnect() const override { return fixed; }
  const kit::Observable<kit::Unit>& ObservableMergeStart() const override { return start; }
  const kit::Observable<kit::Unit>& ObservableMergeFinish() const override { return finish; }
  const kit::Observable<kit::Unit>& ObservableMaxLevelMerged() const override { return max; }
};

TEST(BallPresenter, ChainListDarkensItsBallsAndSkipsEmptyIdentifiers) {
  Puzzle p;
  FakeConnect connect;
  auto& in = p.installer;
  testing::FakeBallView a, b;
  for (auto* v : {&a, &b}) {
    // The presenters receive `connect` by reference. It is declared before the views that own
    // them, so it is destroyed after them.
    v->presenter =
        std::make_unique<BallPresenter>(in.GetBallModelProvider(), in.GetBallViewProvider(), connect,
                                        in.GetItemPresenter(), in.GetBallLevelPresenter(), in.GetBallLevel());
    v->Init(1);
  }
  connect.connected.OnNext({{"", 1, {}}, {a.uuid, 1, {}}});
  EXPECT_TRUE(a.dark);
  EXPECT_FALSE(b.dark);
  // Each list replaces the one before: a ball that is no longer in it gets its colour back.
  connect.connected.OnNext({{"", 0, {}}});
  EXPECT_FALSE(a.dark || b.dark);
  connect.connected.OnNext({{a.uuid, 1, {}}, {b.uuid, 2, {}}});
  // A fixed chain ends the darkening even when its list is empty.
  connect.fixed.OnNext({});
  EXPECT_FALSE(a.dark || b.dark);
  // Physics stays off from merge start to merge finish, independently of the darkening.
  connect.start.OnNext({});
  EXPECT_FALSE(a.physics || b.physics);
  connect.finish.OnNext({});
  EXPECT_TRUE(a.physics && b.physics);
}

TEST(BallPresenter, ItemsFreezeTheBoardExceptTheFan) {
  Puzzle p;
  auto& ball = p.AddBall(1);
  auto& items = p.installer.GetItemPresenter();
  for (ItemType type : {ItemType::Hammer, ItemType::Heart, ItemType::Change}) {
    items.Use(type);
    EXPECT_FALSE(ball.physics) << ItemTypeName(type);
    // Cancel gives physics back, so the next type starts from a moving board.
    items.Cancel();
    EXPECT_TRUE(ball.physics) << ItemTypeName(type);
  }
  items.Use(ItemType::Fan);
  EXPECT_TRUE(ball.physics);
}

}  // namespace
}  // namespace zorbel
