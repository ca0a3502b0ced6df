// The slot scene opened over the game: its canvases, buttons, a paid prize
// with its popup, the video button, a failing award and the way out.
#include <gtest/gtest.h>

#include "kit/ui/ui_text.h"
#include "shared/ads/rewarded_video_offer.h"
#include "slot/slot_animation_controller.h"
#include "slot_scene_fixture.h"

namespace zorbel {
namespace {

using testing::slot::SlotSceneFixture;

std::string ResultText() {
  return kit::SceneManager::Main().FindObject("ResultText")->GetComponent<kit::UiText>()->text;
}

TEST(SlotScene, OpensOverTheGameWhoseCanvasesComeBackOnClose) {
  SlotSceneFixture f;
  EXPECT_EQ(f.entry->GetBadgeSlotCount(), 1) << "today's chance not yet granted";
  ASSERT_TRUE(f.Listed("GameButton"));
  int loaded = 0;
  kit::Subscription sub = SlotSceneUtil::OnLoaded().Subscribe([&](const kit::Unit&) { ++loaded; });
  f.entry->OpenSlot();
  f.entry->OpenSlot();  // a second tap opens nothing more
  f.Step(2);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(kit::SceneManager::Main().LoadedSceneNames(), (std::vector<std::string>{"Main", "Slot"}));
  EXPECT_FALSE(f.Canvas("Canvas"));
  EXPECT_TRUE(f.Canvas("OverlayCanvas")) << "left alone";
  EXPECT_FALSE(f.Listed("GameButton"));
  EXPECT_TRUE(f.Listed("SlotStartButton"));
  EXPECT_FALSE(f.Listed("SlotVideoButton"));
  // The badge drops from 1 to 0 on opening, since today's chance is now granted; the listed start
  // button shows that the play itself is still there.
  EXPECT_EQ(f.entry->GetBadgeSlotCount(), 0);

  ASSERT_TRUE(f.Tap("SlotCloseButton"));
  f.Step(2);
  EXPECT_EQ(kit::SceneManager::Main().LoadedSceneNames(), std::vector<std::string>{"Main"});
  EXPECT_TRUE(f.Canvas("Canvas"));
  EXPECT_TRUE(f.Listed("GameButton"));
  EXPECT_FALSE(SlotUtil::IsFirstDaySlot()) << "leaving ends the first-play guarantee";
}

TEST(SlotScene, TheFirstPlayPaysTheFourthPrizeThenTheVideoButtonBuysAnother) {
  SlotSceneFixture f;
  f.entry->OpenSlot();
  f.Step(2);
  ASSERT_TRUE(f.PlayUntil(SlotPhase::ShowResultPopup));
  // The first play has a guaranteed result, and mission 204 in the completion is the prize that
  // goes with it.
  EXPECT_EQ(f.Manager()->Result(), LotteryResult::FourthPrize);
  EXPECT_EQ(f.client.Ops(), (std::vector<std::string>{"action", "complete"}));
  EXPECT_EQ(f.client.calls[1].id, 204);
  auto* animation = kit::SceneManager::Main().FindObjectOfType<SlotAnimationController>();
  EXPECT_EQ(animation->CurrentReelAngles(), (std::vector<float>{-55, -55, -55}));
  // Gives the popup time to bring up its text and its close button before they are looked at.
  f.Seconds(0.7);
  EXPECT_EQ(ResultText(), "1pt獲得");
  EXPECT_FALSE(f.Listed("SlotCloseButton")) << "the prize popup's own close is the only one live";
  ASSERT_TRUE(f.Tap("SlotResultCloseButton"));
  EXPECT_TRUE(f.Until(SlotPhase::Standby, 1));
  f.Step();
  EXPECT_TRUE(f.Listed("SlotCloseButton"));
  EXPECT_EQ(SlotUtil::SlotCount(), 0);
  EXPECT_FALSE(f.Listed("SlotStartButton"));
  ASSERT_TRUE(f.Tap("SlotVideoButton"));
  EXPECT_EQ(f.ads.shown, 1);
  f.ads.Finish(true);
  // One play granted and one started leave 0, so the count alone does not show the grant; reaching
  // WaitTapLever does.
  EXPECT_EQ(SlotUtil::SlotCount(), 0) << "the granted play is started at once";
  EXPECT_TRUE(f.Until(SlotPhase::WaitTapLever, 2));
  auto* label = kit::SceneManager::Main().FindObject("SlotCountText")->GetComponent<kit::UiText>();
  EXPECT_EQ(label->text, "ラスト1回！") << "a play waits: not 残り0回";
}

TEST(SlotScene, AVideoClosedWithoutItsRewardGrantsNothing) {
  SlotSceneFixture f;
  f.entry->OpenSlot();
  f.Step(2);
  ASSERT_TRUE(f.PlayUntil(SlotPhase::ShowResultPopup));
  f.Seconds(0.7);
  ASSERT_TRUE(f.Tap("SlotResultCloseButton"));
  f.Seconds(0.5);
  ASSERT_TRUE(f.Tap("SlotVideoButton"));
  // The video ends here without a reward: the count stays 0 and no play starts, so the phase is
  // still Standby a frame later.
  f.ads.Finish(false);
  f.Step();
  EXPECT_EQ(SlotUtil::SlotCount(), 0);
  EXPECT_EQ(f.Manager()->Phase(), SlotPhase::Standby);
}

TEST(SlotScene, NoVideoReadySaysSoAndTheButtonStaysForALaterTap) {
  SlotSceneFixture f;
  f.entry->OpenSlot();
  f.Step(2);
  ASSERT_TRUE(f.PlayUntil(SlotPhase::ShowResultPopup));
  f.Seconds(0.7);
  ASSERT_TRUE(f.Tap("SlotResultCloseButton"));
  f.Seconds(0.5);
  // With no video ready the button stays listed; the tap puts up the notice and leaves the count
  // at 0. A later tap with a video ready starts a play, which clears the notice.
  f.ads.ready = false;
  ASSERT_TRUE(f.Tap("SlotVideoButton"));
  f.Step();
  EXPECT_EQ(f.Manager()->Notice(), kNoRewardedVideoText);
  EXPECT_TRUE(f.Listed("SlotVideoButton"));
  EXPECT_EQ(SlotUtil::SlotCount(), 0);
  f.ads.ready = true;
  ASSERT_TRUE(f.Tap("SlotVideoButton"));
  f.ads.Finish(true);
  EXPECT_TRUE(f.Until(SlotPhase::WaitTapLever, 2));
  EXPECT_EQ(f.Manager()->Notice(), "") << "the play takes the word away";
}

TEST(SlotScene, AVideoWatchedAfterTheSlotClosedKeepsItsPlaysForTheNextOpening) {
  SlotSceneFixture f;
  f.entry->OpenSlot();
  f.Step(2);
  ASSERT_TRUE(f.PlayUntil(SlotPhase::ShowResultPopup));
  f.Seconds(0.7);
  ASSERT_TRUE(f.Tap("SlotResultCloseButton"));
  f.Seconds(0.5);
  ASSERT_TRUE(f.Tap("SlotVideoButton"));
  // Closes the slot while the video is still running, so the reward at Finish finds no slot open.
  ASSERT_TRUE(f.Tap("SlotCloseButton"));
  f.Step(2);
  ASSERT_FALSE(SlotSceneUtil::IsOpen());
  f.ads.Finish(true);
  // With the slot open, a granted play is started at once and the count returns to 0. With no slot
  // to start it, the play stays counted as 1 and the next opening offers the start button.
  EXPECT_EQ(SlotUtil::SlotCount(), 1);
  f.entry->OpenSlot();
  f.Step(2);
  EXPECT_TRUE(f.Listed("SlotStartButton"));
}

TEST(SlotScene, AFailingAwardHoldsTheResultAndTheCloseButtonStillLeaves) {
  for (const char* failing : {"action", "complete"}) {
    SCOPED_TRACE(failing);
    SlotSceneFixture f;
    f.client.failing = {failing};
    int starts = 0, ends = 0;
    kit::SubscriptionBag subs;
    subs += f.installer->Loading().ObservableLoadStart().Subscribe([&](const kit::Unit&) { ++starts; });
    subs += f.installer->Loading().ObservableComplete().Subscribe([&](const kit::Unit&) { ++ends; });
    f.entry->OpenSlot();
    f.Step(2);
    // Stops at ShowResult, not at the popup: the popup waits for the award to be paid, so asking
    // for it here would run into Until's time limit.
    ASSERT_TRUE(f.PlayUntil(SlotPhase::ShowResult));
    f.Seconds(5);
    EXPECT_EQ(f.Manager()->Phase(), SlotPhase::ShowResult);
    EXPECT_GT(starts, ends) << "the loading shows";
    ASSERT_TRUE(f.Tap("SlotCloseButton"));
    f.Step(2);
    EXPECT_EQ(kit::SceneManager::Main().LoadedSceneNames(), std::vector<std::string>{"Main"});
    EXPECT_TRUE(f.Canvas("Canvas"));
    // Closing has to end the loading that was still running, as starts were ahead of ends just
    // before the tap.
    EXPECT_GE(ends, starts) << "the game screen is not left behind a loading popup";
    // A late answer after the slot has gone pays (the server's one approval) and breaks nothing.
    f.client.failing.clear();
    f.client.RetryFailed();
    f.Step(2);
    // A failed "complete" had already been asked for before the slot closed, so it counts 1. After
    // a failed "action" the late answer meets no slot to carry the payment on, so no completion is
    // sent and the count is 0.
    EXPECT_EQ(f.client.Count("complete"), std::string(failing) == "complete" ? 1 : 0);
  }
}

TEST(SlotScene, ASlotEndedByALoadOfAnotherSceneCanBeOpenedAgain) {
  SlotSceneFixture f;
  f.entry->OpenSlot();
  f.Step(2);
  ASSERT_TRUE(SlotSceneUtil::IsOpen());
  // Goes past CloseSlotScene, so IsOpen() has to turn false without it. The reload also runs the
  // fixture's "Main" builder again, so f.entry below is the new scene's button.
  kit::SceneManager::Main().LoadScene("Main");  // replaces every scene, the slot too
  f.Step(2);
  EXPECT_FALSE(SlotSceneUtil::IsOpen());
  f.entry->OpenSlot();
  f.Step(2);
  EXPECT_EQ(kit::SceneManager::Main().LoadedSceneNames(), (std::vector<std::string>{"Main", "Slot"}));
}

}  // namespace
}  // namespace zorbel
