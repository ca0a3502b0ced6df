/*
 * Drives tweens by hand with frames of a sixtieth of a second and checks the values they write,
 * their callbacks and when they end. All tests share the one main TweenManager, so the fixture
 * empties it before and after each.
 */
#include <gtest/gtest.h>

#include "kit/scene/scene.h"
#include "kit/scene/tweens.h"

namespace kit {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct TweenFixture : ::testing::Test {
  TweenManager& m = TweenManager::Main();
  void SetUp() override { m.KillAll(); }
  // By now the test's locals are gone, so a tween left running would write to dead variables in
  // the next test.
  void TearDown() override { m.KillAll(); }
  void Frames(int n, double scale = 1.0) {
    // Real time goes first and scaled time second; at scale 0 only unscaled tweens advance.
    for (int i = 0; i < n; ++i) m.Update(kFrame, kFrame * scale);
  }
};

TEST(Ease, EndpointsAndOvershoot) {
  for (Ease e : {Ease::Linear, Ease::OutBack, Ease::InBack, Ease::OutSine, Ease::InOutSine}) {
    EXPECT_FLOAT_EQ(Evaluate(e, 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(e, 1), 1);
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
  EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
}

TEST_F(TweenFixture, MovesAfterDelayAndCompletes) {
  GameObject obj("o");
  obj.transform.localPosition = {0, 0, 0};
  int done = 0;
  DoLocalMove(obj, {6, 0, 0}, 0.5).SetDelay(0.25).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Frames(15);  // the delay
  EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 0);
  Frames(15);  // half way
  EXPECT_NEAR(obj.transform.localPosition.x, 3, 1e-3);
  // Fifteen frames would do on paper; the extra one covers rounding in the summed frame times.
  Frames(16);
  EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 6);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(m.Count(), 0u);
}

TEST_F(TweenFixture, YoyoLoopsComeBack) {
  GameObject obj("o");
  DoScale(obj, 2.0f, 0.5).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // Thirty frames are 0.5 s, the turning point of the two loops.
  Frames(30);
  EXPECT_NEAR(obj.transform.localScale.x, 2, 1e-3);
  Frames(31);
  EXPECT_FLOAT_EQ(obj.transform.localScale.x, 1);
  EXPECT_EQ(m.Count(), 0u);
}

TEST_F(TweenFixture, ScaledTweensStandStillAtScaleZeroUnscaledOnesRun) {
  float a = 0, b = 0;
  int owner = 0;
  DoFade(&owner, a, 1, 0.5).SetEase(Ease::Linear);
  DoFill(&owner, b, 1, 0.5).SetEase(Ease::Linear).SetUnscaled();
  Frames(60, 0.0);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(TweenFixture, KilledWithTargetAndOnDestroy) {
  auto scene = std::make_unique<Scene>("s");
  GameObject* obj = scene->CreateObject("o");
  int done = 0;
  DoLocalRotate(*obj, {0, 0, 90}, 1).OnComplete([&] { ++done; });
  float f = 0;
  DoFloat(obj, f, 1, 1);
  EXPECT_EQ(m.CountFor(obj), 2u);
  scene.reset();  // the object ends with its scene
  // obj dangles from here on, so the total is checked instead of CountFor(obj).
  EXPECT_EQ(m.Count(), 0u);
  Frames(100);
  EXPECT_EQ(done, 0);
}

TEST_F(TweenFixture, KillWithCompleteJumpsToEnd) {
  GameObject obj("o");
  int done = 0;
  auto h = DoLocalMove(obj, {1, 2, 3}, 1).OnComplete([&] { ++done; });
  // No frame has run yet, so both the end position and the callback come from Kill itself.
  h.Kill(true);
  EXPECT_EQ(obj.transform.localPosition, (Vec3{1, 2, 3}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(h.IsActive());
}

}  // namespace
}  // namespace kit
