/*
 * Checks which popup follows a balance report in the mission interface: one for a gain, another
 * for a claim that brought no gain, or none. Each test builds the fixture with one claimable
 * mission, lets the scripted client answer with a chosen balance, steps past the opening animation
 * and looks for the popups' close buttons among the tappable nodes. A popup counts as absent when
 * its close button is not listed.
 */
#include <gtest/gtest.h>

#include "kit/ui/ui_text.h"
#include "mission_ui_fixture.h"

namespace zorbel {
namespace {

using testing::missionui::MissionUiFixture;
using testing::missionui::MissionUiSetup;

// "merge_ball"'s first mission cleared, balance 300.
MissionUiSetup ClearedMission() {
  // Rows 1 and 2 share the key "merge_ball", so the saved count of 5 meets the goal of 5 but not
  // the goal of 8, and only No.1 can be claimed.
  MissionUiSetup s;
  s.rows = {{1, "merge_ball", 5, 101}, {2, "merge_ball", 8, 102}, {3, "use_hammer", 2, 104}};
  s.server = {{101, 10}, {102, 20}, {104, 40}};
  s.prepare = [](PointSystemInstaller& in) { in.MissionProgress().SaveAdvanceCount("merge_ball", 5); };
  return s;
}

std::string Text(MissionUiFixture& f, const std::string& name) {
  return f.Find(name)->GetComponent<kit::UiText>()->text;
}

// Claims mission 1; the refresh after it reports `balance`.
void Claim(MissionUiFixture& f, int balance) {
  // A failed ASSERT returns from this helper only; the calling test goes on to its own checks.
  ASSERT_TRUE(f.OpenMissions());
  ASSERT_TRUE(f.Tap("MissionGetButton_1"));
  // Changed before any frame is stepped, so that the refresh after the claim reads the new value.
  f.client.balance = balance;
  f.Step(2);
  f.Seconds(0.7);
}

TEST(PointGetPopupCheckView, ShowsTheNewBalanceAfterAGainOnly) {
  MissionUiFixture f(ClearedMission());
  // 300 is also the balance at start-up, so this answer is no gain.
  f.Register(300);
  f.Seconds(0.7);
  EXPECT_EQ(f.Node("PointGetCloseButton"), nullptr);

  f.Register(400);
  f.Seconds(0.7);
  ASSERT_NE(f.Node("PointGetCloseButton"), nullptr);
  EXPECT_EQ(Text(f, "BalanceText"), "400pt");
  ASSERT_TRUE(f.Tap("PointGetCloseButton"));
  f.Seconds(0.35);
  EXPECT_EQ(f.Node("PointGetCloseButton"), nullptr);
  EXPECT_EQ(f.Node("PointGetFailedCloseButton"), nullptr);
}

TEST(PointGetFailedPopup, ShowsTheClaimWhenItsRefreshLeftTheBalanceAsItWas) {
  MissionUiFixture f(ClearedMission());
  Claim(f, 300);
  ASSERT_NE(f.Node("PointGetFailedCloseButton"), nullptr);
  EXPECT_EQ(Text(f, "NumberText"), "No.1");
  EXPECT_EQ(Text(f, "IdText"), "ID:101");
  EXPECT_EQ(Text(f, "TimeText"), "2024/05/01 10:00");
  EXPECT_EQ(f.Node("PointGetCloseButton"), nullptr);
  ASSERT_TRUE(f.Tap("PointGetFailedCloseButton"));
  f.Seconds(0.35);
  EXPECT_EQ(f.Node("PointGetFailedCloseButton"), nullptr);

  // The same balance again, with no claim before it: nothing.
  f.Register(300);
  f.Seconds(0.7);
  EXPECT_EQ(f.Node("PointGetFailedCloseButton"), nullptr);
}

TEST(PointGetFailedPopup, StaysAwayWhenTheClaimRaisedTheBalance) {
  MissionUiFixture f(ClearedMission());
  // 310 is the starting 300 plus the 10 points the server offers for mission 101.
  Claim(f, 310);
  EXPECT_EQ(f.Node("PointGetFailedCloseButton"), nullptr);
  ASSERT_NE(f.Node("PointGetCloseButton"), nullptr);
  EXPECT_EQ(Text(f, "BalanceText"), "310pt");
}

}  // namespace
}  // namespace zorbel
