/*
 * Checks that named timers follow the frame clock even while the game is paused. The clock, the
 * scene manager and the TimeManager singleton are global, so the fixture resets all three before
 * and after each test and then drives time by hand, one fixed frame per call.
 */
#include <gtest/gtest.h>

#include "app/time_manager.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"

namespace zorbel {
namespace {

struct TimeManagerFixture : ::testing::Test {
  void SetUp() override {
    kit::SceneManager::Main().Clear();
    TimeManager::ResetForTests();
    kit::Clock::Main().Reset();
    kit::SceneManager::Main().Register("T", [](kit::Scene&) {});
    kit::SceneManager::Main().LoadScene("T");
    Frame();
  }
  void TearDown() override {
    kit::SceneManager::Main().Clear();
    TimeManager::ResetForTests();
    kit::Clock::Main().Reset();
  }
  void Frame() {
    // The clock advances first, because Update is handed the delta time of that advance.
    kit::Clock::Main().Advance(kit::Clock::kFixedFrameSeconds);
    kit::SceneManager::Main().Update(kit::Clock::Main().DeltaTime());
  }
};

TEST_F(TimeManagerFixture, TimersCountRealTimeThroughPause) {
  TimeManager* tm = TimeManager::Instance();
  tm->SetNewTimer("popup");
  for (int i = 0; i < 60; ++i) Frame();
  tm->Pause();
  EXPECT_TRUE(tm->IsPausing());
  for (int i = 0; i < 60; ++i) Frame();
  // 60 frames before the pause and 60 during it, at 1/60 s each, make 2.0 s.
  EXPECT_NEAR(tm->GetTime("popup"), 2.0f, 1e-3);
  tm->SetNewTimer("popup");  // exists: unchanged
  EXPECT_NEAR(tm->GetTime("popup"), 2.0f, 1e-3);
  tm->Restart();
  EXPECT_FALSE(tm->IsPausing());
  EXPECT_FLOAT_EQ(kit::Clock::Main().TimeScale(), 1.0f);
  tm->ResetTimer("popup");
  EXPECT_FLOAT_EQ(tm->GetTime("popup"), 0.0f);
  EXPECT_FLOAT_EQ(tm->GetTime("unknown"), 0.0f);
}

}  // namespace
}  // namespace zorbel
