// The reels on the virtual clock: each stops 0.3 s after its stop phase
// begins, turning 150 degrees onto its angle in 0.5 s; a loss never shows
// three equal symbols; a reel out of range is reported and left spinning.
#include <gtest/gtest.h>

#include "kit/log/log.h"
#include "slot/reel_symbols.h"
#include "slot/reel_view.h"
#include "slot/slot_animation_controller.h"
#include "slot_fixture.h"

namespace zorbel {
namespace {

using testing::slot::SlotFixture;

struct ReelsFixture : SlotFixture {
  ReelsFixture() {
    SlotUtil::HasPlayedFirstDaySlot();  // no guarantee: the script decides
    kit::GameObject* obj = kit::SceneManager::Main().Persistent().CreateObject("Animation");
    std::vector<SlotAnimationController::ReelAnimators> reelList;
    for (int i = 0; i < 3; ++i) {
      auto* reel = obj->CreateChild("Reel" + std::to_string(i))->AddComponent<ReelView>(1.0f, 90.0f);
      reels.push_back(reel);
      reelList.push_back({reel, nullptr});
    }
    animation = obj->AddComponent<SlotAnimationController>(*manager, random, reelList, nullptr, nullptr, nullptr);
    Step();
  }
  void PullLever() {
    manager->SlotStart();
    Until(SlotPhase::WaitTapLever);
    manager->TapLever();
  }
  std::vector<ReelView*> reels;
  SlotAnimationController* animation = nullptr;
};

TEST(SlotAnimationController, ReelsStopOneAfterAnotherOnTheSecondPrize) {
  ReelsFixture f;
  f.random.values = {1.5f};  // the second prize with the default rates
  f.PullLever();
  f.Step(3);
  for (ReelView* reel : f.reels) EXPECT_TRUE(reel->spinning);
  const SlotPhase stops[] = {SlotPhase::WaitStop1st, SlotPhase::WaitStop2nd, SlotPhase::WaitStop3rd};
  for (std::size_t n = 0; n < 3; ++n) {
    ASSERT_GE(f.Until(stops[n]), 0);
    f.Seconds(0.25);
    EXPECT_TRUE(f.reels[n]->spinning) << "reel " << n << " stops 0.3 s into its phase, not before";
    f.Seconds(0.07);
    EXPECT_FALSE(f.reels[n]->spinning);
    EXPECT_GT(f.reels[n]->angle, -250.5f) << "it turns on from 150 degrees before its stop";
    EXPECT_LT(f.reels[n]->angle, -150.0f);
    for (std::size_t later = n + 1; later < 3; ++later) EXPECT_TRUE(f.reels[later]->spinning);
  }
  ASSERT_GE(f.Until(SlotPhase::ShowResult), 0);
  for (ReelView* reel : f.reels) {
    EXPECT_FLOAT_EQ(reel->angle, -100);
    EXPECT_STREQ(FrontSymbol(reel->angle).text, "BAR");
  }
}

TEST(SlotAnimationController, ALossWithThreeEqualPicksLowersTheThirdReel) {
  ReelsFixture f;
  f.random.values = {50.0f};
  f.random.indexes = {3, 3, 3};  // -55 each
  f.PullLever();
  ASSERT_GE(f.Until(SlotPhase::ShowResult), 0);
  EXPECT_EQ(f.animation->CurrentReelAngles(), (std::vector<float>{-55, -55, -100}));
  EXPECT_STRNE(FrontSymbol(-55).text, FrontSymbol(-100).text);
}

TEST(SlotAnimationController, AReelOutOfRangeIsReportedAndNothingStops) {
  ReelsFixture f;
  f.random.values = {50.0f};
  f.PullLever();
  ASSERT_GE(f.Until(SlotPhase::WaitCameraMoveForward), 0);
  f.Step();
  kit::log::ScopedCapture log;
  f.animation->StopReel(3);
  f.animation->StopReel(-1);
  f.Seconds(1);
  EXPECT_TRUE(log.Contains("リールの数と合ってない"));
  EXPECT_TRUE(f.reels[2]->spinning);
}

TEST(SlotAnimationController, KeepsItsRealTimePaceUnderAFasterGameClock) {
  ReelsFixture f;
  f.random.values = {1.5f};
  f.PullLever();
  ASSERT_GE(f.Until(SlotPhase::WaitStop1st), 0);
  kit::Clock::Main().SetTimeScale(2);
  // The stop was scheduled at scale 1; the turn from here on counts
  // real time: 0.8 s after the phase began the reel is at rest.
  f.Seconds(0.85);
  EXPECT_FLOAT_EQ(f.reels[0]->angle, -100);
  EXPECT_FLOAT_EQ(SlotAnimationController::GetScaledTime(0.5f), 1.0f);
  kit::Clock::Main().SetTimeScale(1);
}

}  // namespace
}  // namespace zorbel
