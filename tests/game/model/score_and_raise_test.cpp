/*
 * Checks what follows from a merge: the score grows, missions advance, the lowest ball level rises
 * and popups open. Game objects come from the puzzle fixture's installer, while popups and adverts
 * are fakes that record what they were asked to do. Some tests report a final merge level straight
 * to the ball-level presenter; others drag a row of balls or use an item. The trigger or presenter
 * under test is built before the event, because it reacts to what the shared presenters announce.
 * Progress such as the lowest level is kept in the key-value store.
 */
#include <gtest/gtest.h>

#include "game/model/bigball/big_ball_popup_presenter.h"
#include "game/model/score/level_range_raise_trigger.h"
#include "game/model/mission/make_ball_mission_trigger.h"
#include "game/model/score/max_level_event_trigger.h"
#include "puzzle_fixture.h"

namespace zorbel {
namespace {

using testing::FakeAds;
using testing::Puzzle;

// SetLevels only keeps the content and ShowPopup copies it into the list, so each entry holds what
// had been set by the time the popup opened.
struct FakeRaisePopup : ILevelRaisePopupView {
  std::vector<LevelRaisePopupContent> shown;
  LevelRaisePopupContent content;
  void SetLevels(const LevelRaisePopupContent& c) override { content = c; }
  void ShowPopup() override { shown.push_back(content); }
  void HidePopup(float) override {}
};

// The trigger is declared last because members are built in order: the puzzle and the fakes handed
// to it must exist first, and they are destroyed after it.
struct RaiseScene {
  Puzzle p;
  FakeAds ads;
  FakeRaisePopup popup;
  testing::RecordingMissionPresenter missionPresenter;
  LevelRangeRaiseTrigger trigger{LevelRangeRaiseDeps{
      p.installer.GetGameConfig(), p.installer.GetBallLevel(), p.installer.GetBallLevelPresenter(),
      p.installer.GetBallDisplayNumber(), p.installer.GetBallMaterial(), ads, ads, missionPresenter, popup}};
  // Announces the final level of a merge without putting balls on the board or stepping frames.
  void Final(int level) { p.installer.GetBallLevelPresenter().FixedFinalMergeLevel(level); }
};

TEST(LevelRangeRaise, EachRaisingLevelRaisesOncePerInstall) {
  RaiseScene s;
  // Only the first 13 raises the range. The second 13 is a repeat, and 12, 14 and 15 are not
  // raising levels.
  for (int level : {12, 13, 13, 14, 15}) s.Final(level);
  EXPECT_EQ(s.p.installer.GetBallLevel().Min(), 1);
  EXPECT_EQ(s.popup.shown.size(), 1u);
  EXPECT_EQ(s.ads.calls, (std::vector<std::string>{"ShowRectangle", "ShowTrapWithCheck"}));
  EXPECT_EQ(s.missionPresenter.updated, std::vector<std::string>{"make_ball"});
  // From 13 on every third level raises: 16 to 49 gives 12 more raises, which with the first makes
  // a minimum of 13.
  for (int level = 16; level <= 49; ++level) s.Final(level);
  EXPECT_EQ(s.p.installer.GetBallLevel().Min(), 13);  // 13, 16, ... 49
  EXPECT_EQ(kit::PlayerPrefs::GetInt("LevelUpDone49"), 1);
  s.trigger.Close();
  EXPECT_EQ(s.ads.calls.back(), "HideRectangle");
}

TEST(LevelRangeRaise, PopupNamesTheOldAndNewLowestBalls) {
  RaiseScene s;
  s.Final(13);
  ASSERT_EQ(s.popup.shown.size(), 1u);
  const auto& c = s.popup.shown[0];
  // A level shows as 2 to the power of level + 1: 13 gives 16384, and the minimum moving from 0 to
  // 1 gives 2 and 4.
  EXPECT_EQ(c.newBallLevelText, "16384");
  EXPECT_EQ(c.oldMinLevelText, "2");
  EXPECT_EQ(c.newMinLevelText, "4");
  // The Japanese text says that all 2s become 4s and that 2 cubes stop appearing, so it must carry
  // the same two numbers as the texts above.
  EXPECT_EQ(c.description, "全ての2は4になります。2キューブはゲームに出現しなくなります。");
  EXPECT_EQ(c.oldMinColor, s.p.installer.GetBallMaterial().GetColor(0));
}

TEST(LevelRangeRaise, HeartToThirteenRaisesAndLiftsTheLowestBalls) {
  RaiseScene s;
  auto& low = s.p.AddBall(0);
  auto& ball = s.p.AddBall(12);
  auto& items = s.p.installer.GetItemPresenter();
  items.Use(ItemType::Heart);
  // The heart lifts the tapped ball from 12 to 13, a raising level, so an item must trigger the
  // raise just as a merge does.
  items.TapEnd(ball.uuid);
  s.p.Step(60);
  EXPECT_EQ(s.p.installer.GetBallLevel().Min(), 1);
  // The level 0 ball lies below the new minimum of 1 and gets exactly one level-up.
  EXPECT_EQ(low.levelUps, std::vector<int>{1});
}

TEST(LevelRangeRaise, MergeAtTheLimitRaisesAndReportsTheMaximum) {
  RaiseScene s;
  MaxLevelEventTrigger max(s.p.installer.GetBallLevelPresenter(), s.p.analytics);
  // Two balls of level 48 merge into 49, the highest level, which is also a raising level, so both
  // triggers answer the same merge.
  s.p.Drag(s.p.AddRow({48, 48}));
  s.p.Step(30);
  EXPECT_EQ(kit::PlayerPrefs::GetInt("LevelUpDone49"), 1);
  EXPECT_EQ(s.p.analytics.events, std::vector<std::string>{"max_cube:max_cube_49"});
}

TEST(MaxLevelEventTrigger, ReportsOnlyNewHighs) {
  Puzzle p;
  MaxLevelEventTrigger max(p.installer.GetBallLevelPresenter(), p.analytics);
  // 4 is below the high of 5 and the second 5 only equals it, so just 5 and 7 are reported.
  for (int level : {5, 4, 5, 7}) p.installer.GetBallLevelPresenter().FixedFinalMergeLevel(level);
  EXPECT_EQ(p.analytics.events, (std::vector<std::string>{"max_cube:max_cube_5", "max_cube:max_cube_7"}));
  EXPECT_EQ(kit::PlayerPrefs::GetInt("SendedMaxLevel"), 7);
}

TEST(MakeBallMission, ChainCountsOnceWhenItPassesTheTarget) {
  // With the lowest spawn level at 0 the option is the target level itself. Three 5s advance as
  // far as 7, so targets 6 and 7 count once and 8 is out of reach; a single ball merges with
  // nothing.
  struct Case {
    std::vector<int> chain;
    int target;
    int advances;
  } cases[] = {
      {{5, 5, 5}, 6, 1},                     // advance levels 5, 6, 7
      {{5, 5, 5}, 7, 1}, {{5, 5, 5}, 5, 0},  // the first level is not made
      {{5, 5, 5}, 8, 0}, {{5}, 5, 0},
  };
  for (const auto& c : cases) {
    Puzzle p;
    testing::FixedOptionValue option;
    option.option = c.target;  // lowest spawn level 0
    auto& in = p.installer;
    MakeBallMissionTrigger trigger(in.GetBallConnectPresenter(), in.GetItemPresenter(), in.GetBallLevel(), option,
                                   p.mission);
    p.Drag(p.AddRow(c.chain));
    EXPECT_EQ(p.mission.CountOf("make_ball"), c.advances) << c.target;
  }
}

TEST(MakeBallMission, TargetFollowsTheLowestLevelAndHeartCountsExactHits) {
  Puzzle p;
  testing::FixedOptionValue option;
  auto& in = p.installer;
  MakeBallMissionTrigger trigger(in.GetBallConnectPresenter(), in.GetItemPresenter(), in.GetBallLevel(), option,
                                 p.mission);
  EXPECT_FALSE(trigger.GetTargetLevel().has_value());  // no make-ball mission on show
  option.option = 2;
  // The minimum is stored after the trigger was built, and the target still follows it: 5 + 2 = 7.
  kit::PlayerPrefs::SetInt("BallLevel", 5);
  EXPECT_EQ(trigger.GetTargetLevel(), 7);
  // A heart makes one level at a time, so reaching 6 does not count towards a target of 7.
  in.GetItemPresenter().LevelUpFromHeart(6);
  in.GetItemPresenter().LevelUpFromHeart(7);
  EXPECT_EQ(p.mission.CountOf("make_ball"), 1);
}

// The starting values differ from what the tests expect, so a close button found inactive or an
// icon other than Fan shows that the presenter set it. Opening the popup clears the notice.
struct FakeBigBallPopup : IBigBallPopupView {
  int shown = 0, hidden = 0;
  bool closeActive = true;
  std::string text;
  ItemType icon = ItemType::Fan;
  void SetBall(kit::Color, BallMark, const std::string& t) override { text = t; }
  void ShowRewardIcon(ItemType reward) override { icon = reward; }
  void SetCloseButtonActive(bool active) override { closeActive = active; }
  void ShowPopup() override {
    ++shown;
    noAdvertNotice = false;
  }
  void HidePopup(float) override { ++hidden; }
  void ShowNoAdvertNotice() override { noAdvertNotice = true; }
  bool noAdvertNotice = false;
};

struct BigBallScene {
  Puzzle p;
  FakeAds ads;
  FakeBigBallPopup popup;
  BigBallPopupPresenter presenter{BigBallPopupDeps{
      BigBallSettings{}, p.installer.GetBallLevel(), p.installer.GetBallLevelPresenter(),
      p.installer.GetBallDisplayNumber(), p.installer.GetBallMaterial(), p.installer.GetItemPresenter(), p.random, ads,
      ads, ads, p.analytics, popup, p.installer.Routines()}};
};

TEST(BigBallPopup, ShownForLevelsSixAboveTheLowestWhenTheAdvertTimerAllows) {
  BigBallScene s;
  kit::PlayerPrefs::SetInt("BallLevel", 2);
  // The minimum is 2, so 8 is the first level that qualifies and 7 falls one short.
  EXPECT_FALSE(s.presenter.IsNeedShowPopup(7));
  EXPECT_TRUE(s.presenter.IsNeedShowPopup(8));
  s.ads.elapsed = false;
  EXPECT_FALSE(s.presenter.IsNeedShowPopup(8));
  s.ads.elapsed = true;
  // The same level now arrives as a merge event, which opens the popup without a direct call to
  // ShowPopup.
  s.p.installer.GetBallLevelPresenter().FixedFinalMergeLevel(8);
  EXPECT_EQ(s.popup.shown, 1);
  EXPECT_EQ(s.popup.text, "512");
  EXPECT_EQ(s.ads.popupCount, 1);
  EXPECT_EQ(s.ads.calls, (std::vector<std::string>{"ResetTimer", "ShowRectangle", "ShowTrapWithCheck"}));
}

TEST(BigBallPopup, CloseButtonAppearsAfterTheNoThanksTime) {
  BigBallScene s;
  // The scripted random number picks the reward: 2 gives Change here, and 1 gives Heart in the
  // tests below.
  s.p.random.ints = {2};
  s.presenter.ShowPopup(9);
  EXPECT_EQ(s.popup.icon, ItemType::Change);
  EXPECT_FALSE(s.popup.closeActive);
  // The wait is 120 frames, so 119 must leave the button hidden and one more must bring it up.
  s.p.Step(119);
  EXPECT_FALSE(s.popup.closeActive);
  s.p.Step(1);
  EXPECT_TRUE(s.popup.closeActive);
}

TEST(BigBallPopup, CloseShowsAnInterstitialOnceEnoughPopupsWereShown) {
  BigBallScene s;
  s.presenter.ShowPopup(9);
  // Drops the calls made by opening, so that only those of Close are compared.
  s.ads.calls.clear();
  s.presenter.Close();
  EXPECT_EQ(s.ads.calls, std::vector<std::string>{"HideRectangle"});
  // Now enough popups have been shown: Close asks for an advert, shows it before hiding the
  // rectangle, and sets the popup count back to 0.
  s.ads.overed = true;
  s.ads.calls.clear();
  s.presenter.Close();
  EXPECT_EQ(s.ads.calls, (std::vector<std::string>{"HasShowAd", "ShowInterstitial", "HideRectangle"}));
  EXPECT_EQ(s.ads.popupCount, 0);
  EXPECT_EQ(s.popup.hidden, 2);
}

TEST(BigBallPopup, WatchedRewardAddsTheChosenItem) {
  BigBallScene s;
  s.p.random.ints = {1};
  s.presenter.ShowPopup(9);
  s.presenter.ShowReward();
  // The count starts at 1, so one reward makes 2.
  EXPECT_EQ(s.p.installer.GetItemPresenter().GetItemCount(ItemType::Heart), 2);
  EXPECT_EQ(s.p.analytics.rewards, std::vector<std::string>{"get_Heart"});
  EXPECT_EQ(s.popup.hidden, 1);
  EXPECT_FALSE(s.popup.noAdvertNotice);
}

TEST(BigBallPopup, NoVideoReadyKeepsThePopupWithAWordAndALaterTapStillPays) {
  BigBallScene s;
  s.p.random.ints = {1};
  s.presenter.ShowPopup(9);
  // With no video ready nothing is paid and the popup stays, so the reward chosen at opening can
  // still be earned by the second tap.
  s.ads.ready = false;
  s.presenter.ShowReward();
  EXPECT_EQ(s.p.installer.GetItemPresenter().GetItemCount(ItemType::Heart), 1);
  EXPECT_TRUE(s.popup.noAdvertNotice);
  EXPECT_EQ(s.popup.hidden, 0) << "the popup stays";
  s.ads.ready = true;
  s.presenter.ShowReward();
  EXPECT_EQ(s.p.installer.GetItemPresenter().GetItemCount(ItemType::Heart), 2);
  EXPECT_EQ(s.popup.hidden, 1);
  s.presenter.ShowPopup(10);
  EXPECT_FALSE(s.popup.noAdvertNotice) << "the word goes with the popup";
}

TEST(Score, AddsAndPersists) {
  // Score reads and writes the store, and no puzzle is built here, so the test sets up its own
  // empty one.
  kit::PlayerPrefs::UseInMemory();
  {
    Score score;
    std::vector<int> seen;
    auto sub = score.ObservableChangedScore().Subscribe([&](const int& v) { seen.push_back(v); });
    for (int level : {4, 5, 5}) score.Add(level);  // a merge of 3,3,3,3
    // The subscriber first receives the current value, 0, and then each running sum: 4, 4 + 5 and
    // 9 + 5.
    EXPECT_EQ(seen, (std::vector<int>{0, 4, 9, 14}));
  }
  // A second Score, built after the first is gone, can know 14 only from the store.
  EXPECT_EQ(Score().Value(), 14);
}

}  // namespace
}  // namespace zorbel
