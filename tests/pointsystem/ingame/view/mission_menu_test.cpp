/*
 * Checks the way into the missions and what surrounds it: the side button, the point menu, the
 * balance display, the badges and the debug window. Each test builds the whole interface through
 * the shared fixture and drives it with taps, counted events or slot changes. Time passes only
 * through the fixture's frames, so the side button's three-second limit can be tested from both
 * sides. Most results are read from scene objects by name, the others from the scripted client and
 * the exchange counter.
 */
#include <gtest/gtest.h>

#include "ui/config_popup_view.h"
#include "kit/ui/ui_text.h"
#include "mission_ui_fixture.h"
#include "pointsystem/ingame/view/side_popup_button.h"

namespace zorbel {
namespace {

using testing::missionui::FakeSlot;
using testing::missionui::MissionUiFixture;
using testing::missionui::MissionUiSetup;

constexpr const char* kSlotOn =
    R"({"slot_active":true,"lottery50_mission_id":901,"lottery10_mission_id":902,"lottery5_mission_id":903,"lottery1_mission_id":904})";

MissionUiSetup TwoKeys() {
  MissionUiSetup s;
  // One mission per key and no counts, so nothing can be claimed at the start.
  s.rows = {{1, "merge_ball", 5, 101}, {2, "use_hammer", 2, 104}};
  s.server = {{101, 10}, {104, 40}};
  return s;
}

struct MenuFixture : MissionUiFixture {
  MenuFixture() : MissionUiFixture(TwoKeys()) {}
  SidePopupButton& Side() { return *Find("PointMenuButton")->GetComponent<SidePopupButton>(); }
  float SideX() { return Find("PointMenuButton")->Rect().anchoredPosition.x; }
  bool MenuShown() { return Find("PointMenuPopup")->GetComponent<ConfigPopupView>()->IsShown(); }
};

TEST(SidePopupButton, SlidesOutOnTheFirstTapAndOpensTheMenuOnASecondWithinThreeSeconds) {
  MenuFixture f;
  // The resting place is noted before the first tap, to compare with after the slide back.
  const float rest = f.SideX();
  ASSERT_TRUE(f.Tap("PointMenuButton"));
  f.Seconds(0.35);
  EXPECT_FLOAT_EQ(f.SideX(), f.Side().selectedAnchoedPosX);
  EXPECT_FALSE(f.MenuShown());

  // With the 0.35 s above, the second tap comes 2.35 s after the first, within the three seconds.
  f.Seconds(2.0);
  ASSERT_TRUE(f.Tap("PointMenuButton"));
  EXPECT_TRUE(f.MenuShown());

  // Three seconds after the last tap, not after the first and not sooner.
  f.Seconds(2.9);
  // 5.25 s after the first tap but 2.9 s after the second: still out, so the second tap restarted
  // the wait. The 0.2 s below bring it to 3.1 s and end it.
  EXPECT_TRUE(f.Side().IsSelected());
  f.Seconds(0.2);
  EXPECT_FALSE(f.Side().IsSelected());
  f.Seconds(0.35);
  EXPECT_FLOAT_EQ(f.SideX(), rest);
}

TEST(SidePopupButton, ATapAfterItSlidBackOnlySlidesItOutAgain) {
  MenuFixture f;
  ASSERT_TRUE(f.Tap("PointMenuButton"));
  // Past the three seconds, so the next tap counts as a first one and must not open the menu.
  f.Seconds(3.5);
  ASSERT_FALSE(f.Side().IsSelected());
  ASSERT_TRUE(f.Tap("PointMenuButton"));
  EXPECT_TRUE(f.Side().IsSelected());
  EXPECT_FALSE(f.MenuShown());
}

TEST(PointMenu, ListsTheMissionsAndTheEntriesThatAreSet) {
  MenuFixture f;
  ASSERT_TRUE(f.Tap("PointMenuButton"));
  ASSERT_TRUE(f.Tap("PointMenuButton"));
  f.Seconds(0.7);
  EXPECT_NE(f.Node("MissionOpenButton"), nullptr);
  EXPECT_NE(f.Node("ExchangeOpenButton"), nullptr);
  // The fixture gives the menu an action for the exchange only; entries without one are left out.
  for (const char* absent : {"GiftCodeOpenButton", "PointHistoryOpenButton", "GuideLineOpenButton"}) {
    EXPECT_EQ(f.Node(absent), nullptr) << absent;
  }
  ASSERT_TRUE(f.Tap("ExchangeOpenButton"));
  EXPECT_EQ(f.exchangeOpened, 1);
  EXPECT_FALSE(f.MenuShown());
}

TEST(PointDisplayView, ShowsTheBalanceFromTheStartAndEveryNewOne) {
  MenuFixture f;
  kit::GameObject* display = f.Find("PointDisplay");
  // 300 is the fixture's default balance, shown without any registration by the test.
  EXPECT_EQ(display->FindChild("PointText")->GetComponent<kit::UiText>()->text, "300pt");
  f.Register(450);
  EXPECT_EQ(display->FindChild("PointText")->GetComponent<kit::UiText>()->text, "450pt");
}

// The badge is hidden by scaling it to 0, not by removing it, so Find works in both states.
float BadgeScale(MissionUiFixture& f) { return f.Find("MissionBadge")->transform.localScale.x; }
std::string BadgeText(MissionUiFixture& f) {
  return f.Find("MissionBadge")->FindChild("Number")->GetComponent<kit::UiText>()->text;
}

TEST(MissionBadgeView, CountsClaimableRowsAndTheSlotsChances) {
  FakeSlot slot;
  MissionUiSetup setup = TwoKeys();
  setup.settings = kSlotOn;
  setup.slot = &slot;
  MissionUiFixture f(setup);
  EXPECT_FLOAT_EQ(BadgeScale(f), 0.0f) << "nothing to claim, no slot chances";

  // Reaches the goal of 5, which makes one claimable row; two hammer counts below make the second.
  f.Advance("merge_ball", 5);
  EXPECT_FLOAT_EQ(BadgeScale(f), 1.0f);
  EXPECT_EQ(BadgeText(f), "1");
  f.Advance("use_hammer", 2);
  EXPECT_EQ(BadgeText(f), "2");

  slot.SetBadge(1);
  // Two claimable rows and one slot chance. The slot's own badge shows only its 1.
  EXPECT_EQ(BadgeText(f), "3");
  kit::GameObject* slotBadge = f.Find("SlotCountBadge");
  EXPECT_FLOAT_EQ(slotBadge->transform.localScale.x, 1.0f);
  EXPECT_EQ(slotBadge->FindChild("Count")->GetComponent<kit::UiText>()->text, "1");
  slot.SetBadge(0);
  EXPECT_FLOAT_EQ(slotBadge->transform.localScale.x, 0.0f);
}

TEST(MissionBadgeView, IgnoresTheSlotWhenItIsSwitchedOff) {
  FakeSlot slot;
  // Set directly, without an event, as the interface does not exist yet. The chance must not show
  // in the badge.
  slot.badge = 1;
  MissionUiSetup setup = TwoKeys();
  setup.slot = &slot;  // slot_active needs the prize mission ids, absent here
  MissionUiFixture f(setup);
  EXPECT_FLOAT_EQ(BadgeScale(f), 0.0f);
  EXPECT_EQ(f.Find("SlotEntry"), nullptr);
}

TEST(DebugWindow, ClaimsTheFirstCurrentMissionWhenAskedForInDevelopmentBuildsOnly) {
  struct Case {
    bool development, flag, shown;
  };
  for (Case c :
       {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}, Case{false, false, false}}) {
    MissionUiSetup setup = TwoKeys();
    setup.isDevelopment = c.development;
    setup.debugWindow = c.flag;
    MissionUiFixture f(setup);
    f.Step();
    // Tap returns false for a button that is not listed, so its result tells whether the window is
    // there. It takes both the development build and the flag.
    EXPECT_EQ(f.Tap("MissionCompleteDebugButton"), c.shown) << c.development << c.flag;
    if (!c.shown) continue;
    EXPECT_EQ(f.client.calls.back().op, "complete");
    // Mission 101 has no counts here: the debug button sends its completion without the goal being
    // reached.
    EXPECT_EQ(f.client.calls.back().id, 101);
  }
}

}  // namespace
}  // namespace zorbel
