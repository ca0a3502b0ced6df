// Daily chances, the count and the buttons it switches, and the phases of a
// play with their intervals, on the virtual clock.
#include <gtest/gtest.h>

#include "kit/log/log.h"
#include "slot/slot_prize_book.h"
#include "slot/slot_scene_util.h"
#include "slot_fixture.h"

namespace zorbel {
namespace {

using testing::slot::SlotFixture;

TEST(SlotCounter, GrantsTheDailyChancesOncePerDate) {
  SlotFixture f;
  EXPECT_EQ(SlotUtil::SlotCount(), 1);
  EXPECT_EQ(f.label->text, "残り1回");
  EXPECT_EQ(f.playable->checks, std::vector<bool>{true}) << "the start button shows";
  // The badge counts the chances still to be granted today, not the plays in hand: one play is
  // left here and the badge is 0.
  EXPECT_EQ(SlotUtil::GetBadgeSlotCount(), 0);

  f.Open();  // again the same day
  EXPECT_EQ(SlotUtil::SlotCount(), 1);

  f.clock.NextDay();  // unspent plays stay, the new day adds its own
  // The date has changed but the slot has not been opened, so the new chance shows on the badge
  // and is not yet in the count. Open() then moves it over: 1 + 1 = 2.
  EXPECT_EQ(SlotUtil::GetBadgeSlotCount(), 1);
  f.Open();
  EXPECT_EQ(SlotUtil::SlotCount(), 2);
  EXPECT_EQ(f.label->text, "残り2回");
}

TEST(SlotCounter, DailyChanceComesFromTheSettings) {
  // kPrizeMissions is a run of JSON members without braces, so it can be joined to other settings.
  SlotFixture f(std::string("{\"daily_lottery_chance\":3,") + testing::slot::kPrizeMissions + "}");
  EXPECT_EQ(f.label->text, "残り3回");
}

TEST(SlotCounter, TheLastPlayInHandIsNotShownAsNoneLeft) {
  EXPECT_EQ(SlotCounter::LabelText(0, true), "ラスト1回！");
  EXPECT_EQ(SlotCounter::LabelText(0, false), "残り0回");
  EXPECT_EQ(SlotCounter::LabelText(2, true), "残り2回");
}

TEST(SlotManager, StartPaysOnePlayAndSwitchesToTheVideoButtonAtZero) {
  SlotFixture f;
  const std::string today = "TodaySlot" + SlotUtil::Today();
  EXPECT_EQ(kit::PlayerPrefs::GetInt(today, 0), 0);
  f.manager->SlotStart();
  EXPECT_EQ(SlotUtil::SlotCount(), 0);
  EXPECT_EQ(f.label->text, "ラスト1回！");  // the play in hand, not "残り0回"
  EXPECT_EQ(f.playable->checks, (std::vector<bool>{true, false}));
  EXPECT_EQ(kit::PlayerPrefs::GetInt(today, 0), 1);

  f.manager->SlotStart();  // nothing left: nothing happens
  EXPECT_EQ(SlotUtil::SlotCount(), 0);
  EXPECT_EQ(f.playable->checks.size(), 2u);
}

TEST(SlotManager, ButtonsPressedOutOfTurnDoNothing) {
  SlotFixture f;
  // The day's one play plus one from the video, less the one started, leaves 1.
  f.manager->ShowVideo();  // two plays; one starts
  ASSERT_EQ(SlotUtil::SlotCount(), 1);
  f.manager->TapLever();   // not yet offered
  f.manager->SlotStart();  // a play is running: not paid twice
  EXPECT_EQ(SlotUtil::SlotCount(), 1);
  f.Until(SlotPhase::WaitTapLever);
  f.manager->TapLever();
  // The first tap already moved the phase on, so this one finds no lever to pull.
  f.manager->TapLever();
  f.Step();
  EXPECT_EQ(f.manager->Phase(), SlotPhase::WaitCameraMoveForward);
  // Closing a popup counts only in ShowResultPopup. In any other phase it must not cut the play
  // short.
  f.manager->ClosedPopup();
  EXPECT_EQ(f.manager->Phase(), SlotPhase::WaitCameraMoveForward);
}

TEST(SlotManager, ALosingPlayRunsEveryPhaseForItsIntervalAndEndsAtStandby) {
  SlotFixture f;
  // Without this the guarantee would turn the scripted 50 into a fourth prize, and the play would
  // wait for an award.
  SlotUtil::HasPlayedFirstDaySlot();  // no guarantee
  f.random.values = {50.0f};          // a loss with the default rates
  std::vector<SlotPhase> phases;
  kit::Subscription sub = f.manager->OnChangedPhase().Subscribe([&](const SlotPhase& p) { phases.push_back(p); });
  f.manager->SlotStart();
  EXPECT_EQ(f.manager->Result(), LotteryResult::NoPrize) << "drawn at start";
  // The phase stays Standby after the start until Standby's own interval is over. The tolerance is
  // there because phases change on frames, not at the exact moment.
  EXPECT_NEAR(f.Until(SlotPhase::WaitTapLever), f.manager->GetInterval(SlotPhase::Standby), 0.02);
  f.Seconds(2);
  EXPECT_EQ(f.manager->Phase(), SlotPhase::WaitTapLever) << "waits for the lever";
  f.manager->TapLever();
  const std::vector<SlotPhase> timed{SlotPhase::WaitCameraMoveForward, SlotPhase::WaitStop1st, SlotPhase::WaitStop2nd,
                                     SlotPhase::WaitStop3rd,           SlotPhase::ShowResult,  SlotPhase::Standby};
  // Each phase is timed up to its successor. The last entry is only a target, so the loop stops
  // one short and Standby is not timed again.
  for (std::size_t i = 0; i + 1 < timed.size(); ++i) {
    ASSERT_EQ(f.manager->Phase(), timed[i]);
    const double interval = f.manager->GetInterval(timed[i]);
    EXPECT_GT(interval, 0) << SlotPhaseName(timed[i]);
    EXPECT_NEAR(f.Until(timed[i + 1]), interval, 0.02) << SlotPhaseName(timed[i]);
  }
  EXPECT_EQ(f.manager->Phase(), SlotPhase::Standby);
  EXPECT_TRUE(f.missions.asked.empty());
  // Comparing the whole list also shows that no phase was skipped, repeated or entered between the
  // timed ones.
  EXPECT_EQ(phases,
            (std::vector<SlotPhase>{SlotPhase::Standby, SlotPhase::WaitTapLever, SlotPhase::WaitCameraMoveForward,
                                    SlotPhase::WaitStop1st, SlotPhase::WaitStop2nd, SlotPhase::WaitStop3rd,
                                    SlotPhase::ShowResult, SlotPhase::Standby}));
}

TEST(SlotManager, APrizeShowsItsPopupOnlyOnceThePrizeMissionIsPaid) {
  SlotFixture f;  // first play: the guarantee's fourth prize
  f.manager->SlotStart();
  f.Until(SlotPhase::WaitTapLever);
  f.manager->TapLever();
  f.Until(SlotPhase::ShowResult);
  // ShowResult has an interval, but with a prize its end also depends on the award. Ten seconds
  // without an answer must not open the popup.
  f.Seconds(10);  // the award has not answered (a failed request): the play waits
  EXPECT_EQ(f.manager->Phase(), SlotPhase::ShowResult);
  // Asked once in all that time: waiting does not repeat the request.
  EXPECT_EQ(f.missions.asked, std::vector<int>{204});
  f.missions.Pay();
  f.Step(2);
  EXPECT_EQ(f.manager->Phase(), SlotPhase::ShowResultPopup);
  f.manager->ClosedPopup();
  EXPECT_EQ(f.manager->Phase(), SlotPhase::Standby);
  EXPECT_EQ(f.playable->checks.back(), false) << "the day's play is spent";
}

// A prize is owed from its draw until it is paid: a play given up (or
// killed, or closed) keeps it, and the next opening pays it first, asking
// whether an earlier try went through, under the same ticket.
TEST(SlotManager, AnUnpaidPrizeStaysOwedAndTheNextOpeningPaysIt) {
  SlotFixture f;  // first play: the guarantee's fourth prize
  f.manager->SlotStart();
  ASSERT_EQ(SlotPrizeBook::Owed().size(), 1u) << "owed from the draw";
  const std::string ticket = SlotPrizeBook::Owed()[0].ticket;
  f.Until(SlotPhase::WaitTapLever);
  f.manager->TapLever();
  f.Until(SlotPhase::ShowResult);
  f.Seconds(5);
  ASSERT_EQ(f.missions.asks.size(), 1u);
  f.missions.GiveUp();  // the player closed the failure popup
  f.Step(2);
  EXPECT_EQ(f.manager->Phase(), SlotPhase::Standby) << "the play ends";
  EXPECT_TRUE(f.manager->UnpaidNotice());
  ASSERT_EQ(SlotPrizeBook::Owed().size(), 1u);
  EXPECT_EQ(f.missions.asks.back().ticket, ticket);
  EXPECT_FALSE(f.missions.asks.back().triedBefore);

  f.missions.Rearm();
  f.Open();  // the next opening, the same day
  EXPECT_EQ(f.manager->Phase(), SlotPhase::ShowResult);
  EXPECT_EQ(f.manager->Result(), LotteryResult::FourthPrize);
  EXPECT_FALSE(f.manager->UnpaidNotice());
  ASSERT_EQ(f.missions.asks.size(), 2u);
  EXPECT_EQ(f.missions.asks.back().ticket, ticket) << "the same attempt";
  EXPECT_TRUE(f.missions.asks.back().triedBefore);
  f.manager->SlotStart();  // no play while the prize is being paid
  EXPECT_EQ(SlotUtil::SlotCount(), 0);
  f.missions.Pay();
  f.Step(2);
  EXPECT_EQ(f.manager->Phase(), SlotPhase::ShowResultPopup);
  EXPECT_TRUE(SlotPrizeBook::Owed().empty());
  f.manager->ClosedPopup();
  f.Step(2);
  EXPECT_EQ(f.manager->Phase(), SlotPhase::Standby);
  EXPECT_FALSE(f.manager->UnpaidNotice());

  f.Open();  // paid: nothing more is asked
  f.Step(5);
  EXPECT_EQ(f.missions.asks.size(), 2u);
  EXPECT_EQ(f.manager->Phase(), SlotPhase::Standby);
}

TEST(SlotManager, APaidPrizeAndALosingPlayLeaveNothingOwed) {
  SlotFixture f;
  f.manager->SlotStart();
  f.Until(SlotPhase::WaitTapLever);
  f.manager->TapLever();
  f.missions.Pay();
  ASSERT_GE(f.Until(SlotPhase::ShowResultPopup), 0);
  EXPECT_TRUE(SlotPrizeBook::Owed().empty());
  f.manager->ClosedPopup();
  SlotUtil::SetSlotCount(1);
  f.manager->SlotStart();  // the guarantee is over: 50 draws nothing
  EXPECT_EQ(f.manager->Result(), LotteryResult::NoPrize);
  EXPECT_TRUE(SlotPrizeBook::Owed().empty());
}

TEST(SlotManager, APrizeWithoutAMissionIsNotAnnounced) {
  SlotFixture f("{}");  // no mission ids
  kit::log::ScopedCapture log;
  f.manager->SlotStart();
  f.Until(SlotPhase::WaitTapLever);
  f.manager->TapLever();
  f.Until(SlotPhase::ShowResult);
  // The guaranteed fourth prize was drawn, yet the play goes back to Standby by itself, since
  // there is no popup for the player to close.
  EXPECT_GE(f.Until(SlotPhase::Standby), 0);
  EXPECT_TRUE(f.missions.asked.empty());
  EXPECT_TRUE(log.Contains("no server mission"));
}

TEST(SlotManager, VideoGrantsItsPlaysAndStartsOne) {
  SlotFixture f(std::string("{\"slot_rv_play\":2,") + testing::slot::kPrizeMissions + "}");
  f.manager->SlotStart();
  f.Until(SlotPhase::WaitTapLever);
  f.manager->TapLever();
  f.Until(SlotPhase::ShowResult);
  f.missions.Pay();
  f.Until(SlotPhase::ShowResultPopup);
  f.manager->ClosedPopup();
  // The day's play must be gone first, so that the count below comes from the video alone: 0 + 2 -
  // 1 = 1.
  ASSERT_EQ(SlotUtil::SlotCount(), 0);
  f.manager->ShowVideo();
  EXPECT_EQ(SlotUtil::SlotCount(), 1) << "two granted, one started";
  EXPECT_EQ(f.manager->Phase(), SlotPhase::Standby);
  EXPECT_GE(f.Until(SlotPhase::WaitTapLever), 0);
}

TEST(SlotManager, LeavingTheSceneEndsTheGuaranteeAndCloseAsksForTheUnload) {
  SlotFixture f;
  // No play is started in this test, so the flag can only be cleared by leaving, not by a draw.
  ASSERT_TRUE(SlotUtil::IsFirstDaySlot());
  int closed = 0;
  kit::Subscription sub = SlotSceneUtil::OnClosed().Subscribe([&](const kit::Unit&) { ++closed; });
  // An empty scene under the slot's name is enough for the load and the unload request. The
  // manager under test belongs to the fixture, not to this scene.
  kit::SceneManager::Main().Register(SlotSceneUtil::kSceneName, [](kit::Scene&) {});
  ASSERT_TRUE(SlotSceneUtil::LoadSlotScene());
  f.manager->CloseSlot();
  f.manager->CloseSlot();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(SlotSceneUtil::IsOpen());
  f.Close();
  EXPECT_FALSE(SlotUtil::IsFirstDaySlot());
}

}  // namespace
}  // namespace zorbel
