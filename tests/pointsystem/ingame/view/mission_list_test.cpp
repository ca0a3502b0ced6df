/*
 * Checks the mission popup's list from start-up to screen: which missions get a row, where the
 * rows sit, what they show, and how claiming, locking and scrolling change them. A test puts
 * missions, settings and saved counts into a MissionUiSetup, and the fixture starts the point
 * system with them and builds the interface. Taps go through the fixture, or through PointerFrame
 * where a press has to travel. Results are read back from the scene, the scripted client's calls
 * and the saved progress. Fixtures share one global scene, so building another clears the one
 * before.
 */
#include <gtest/gtest.h>

#include "kit/input/pointer.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "mission_ui_fixture.h"
#include "pointsystem/ingame/view/mission_popup_view.h"
#include "pointsystem/ingame/view/mission_task_manage_view.h"
#include "ui/scroll_view.h"

namespace zorbel {
namespace {

using testing::missionui::FakeSlot;
using testing::missionui::MissionUiFixture;
using testing::missionui::MissionUiSetup;
using testing::missionui::SheetRow;

constexpr const char* kSlotOn =
    R"({"slot_active":true,"lottery50_mission_id":901,"lottery10_mission_id":902,"lottery5_mission_id":903,"lottery1_mission_id":904})";

// Three keys; "use_fan" has its only mission claimed already.
MissionUiSetup ThreeKeys() {
  MissionUiSetup s;
  // Missions 1 and 2 share a key, and a key shows one mission at a time. Four sheet rows therefore
  // make three keys and, with "use_fan" claimed, two rows on screen.
  s.rows = {{1, "merge_ball", 5, 101}, {2, "merge_ball", 8, 102}, {3, "use_fan", 1, 103}, {4, "use_hammer", 2, 104}};
  s.server = {{101, 10}, {102, 20}, {103, 30}, {104, 40}};
  s.prepare = [](PointSystemInstaller& in) { in.MissionProgress().CompleteMission("use_fan"); };
  return s;
}

std::vector<std::string> RowKeys(const MissionTaskManageView& list) {
  std::vector<std::string> keys;
  for (auto* row : list.TaskBars()) keys.push_back(row->ProgressData()->BaseKey());
  return keys;
}

// The row must have a rectangle, as the pointer is used unchecked.
float EngineY(const kit::GameObject& row) { return row.RectOrNull()->anchoredPosition.y; }

std::string TextOf(kit::GameObject& row, const std::string& child) {
  for (const auto& c : row.Children()) {
    if (c->Name() == child) return c->GetComponent<kit::UiText>()->text;
  }
  return "<none>";
}

TEST(MissionTaskManageView, CountsEveryKeyInTheHeightAndPlacesRowsInMapOrder) {
  MissionUiFixture f(ThreeKeys());
  auto* list = f.View<MissionTaskManageView>();
  // All three keys count here, though "use_fan" gets no row. The spacing enters by its size,
  // whatever its sign.
  const float height = list->contentHeightOffset + 3 * std::fabs(list->betweenY);
  EXPECT_FLOAT_EQ(f.View<ScrollView>()->ContentHeight(), height);
  ASSERT_EQ(RowKeys(*list), (std::vector<std::string>{"merge_ball", "use_hammer"}));
  for (int i = 0; i < 2; ++i) {
    // Rows without a slot entry start at index 0. If height were 400, topOffsetY 10 and betweenY
    // 100, they would sit at -210 and -310.
    EXPECT_FLOAT_EQ(EngineY(list->TaskBars()[i]->gameObject()), -(height / 2 + list->topOffsetY + list->betweenY * i));
  }
  EXPECT_EQ(list->SlotEntry(), nullptr);
}

TEST(MissionTaskManageView, SaysSoWhenEveryMissionOfTheDayIsClaimed) {
  {
    // The only key has one mission and it is claimed, so no row is left and the notice shows. The
    // inner scope destroys this fixture before the next one is built on the same global scene.
    MissionUiSetup s;
    s.rows = {{3, "use_fan", 1, 103}};
    s.server = {{103, 30}};
    s.prepare = [](PointSystemInstaller& in) { in.MissionProgress().CompleteMission("use_fan"); };
    MissionUiFixture f(s);
    auto* list = f.View<MissionTaskManageView>();
    EXPECT_TRUE(list->TaskBars().empty());
    ASSERT_NE(list->allClaimedWord, nullptr);
    EXPECT_TRUE(list->allClaimedWord->ActiveSelf());
  }
  MissionUiFixture f(ThreeKeys());
  auto* list = f.View<MissionTaskManageView>();
  ASSERT_NE(list->allClaimedWord, nullptr);
  EXPECT_FALSE(list->allClaimedWord->ActiveSelf()) << "rows left to play";
}

TEST(MissionTaskManageView, SlotEntryHeadsTheListOnlyWhenSwitchedOnAndPresent) {
  struct Case {
    const char* settings;
    bool withSlot;
    bool entry;
  };
  // The entry needs both the setting and a slot object: the second case lacks the setting, the
  // third the object.
  for (const Case& c :
       {Case{kSlotOn, true, true}, Case{R"({"slot_active":false})", true, false}, Case{kSlotOn, false, false}}) {
    // Declared before the fixture, so it outlives the interface that is given its address.
    FakeSlot slot;
    MissionUiSetup setup = ThreeKeys();
    setup.settings = c.settings;
    setup.slot = c.withSlot ? &slot : nullptr;
    MissionUiFixture f(setup);
    auto* list = f.View<MissionTaskManageView>();
    // The entry takes a place of its own: the height covers four places instead of three, and the
    // first mission row moves from index 0 to index 1.
    const int n = 3 + (c.entry ? 1 : 0);
    const float height = list->contentHeightOffset + n * std::fabs(list->betweenY);
    EXPECT_FLOAT_EQ(f.View<ScrollView>()->ContentHeight(), height) << c.settings;
    ASSERT_EQ(list->SlotEntry() != nullptr, c.entry) << c.settings;
    const int first = c.entry ? 1 : 0;
    EXPECT_FLOAT_EQ(EngineY(list->TaskBars()[0]->gameObject()), -list->RowY(height, first));
    if (c.entry) {
      EXPECT_FLOAT_EQ(EngineY(*list->SlotEntry()), -list->RowY(height, 0));
    }
  }
}

TEST(MissionTaskView, ShowsCappedProgressPointsAndState) {
  MissionUiSetup setup = ThreeKeys();
  // The "v1" in a sheet text stands for the goal, so this one is shown with 5.
  setup.rows[0].text = "ボールをv1回合体";
  setup.prepare = [](PointSystemInstaller& in) {
    in.MissionProgress().CompleteMission("use_fan");
    // 7 counts against a goal of 5 must read "5/5", not "7/5". The hammer's 1 of 2 below fills its
    // gauge to 0.5.
    in.MissionProgress().SaveAdvanceCount("merge_ball", 7);
    in.MissionProgress().SaveAdvanceCount("use_hammer", 1);
  };
  MissionUiFixture f(setup);
  kit::GameObject& cleared = *f.Find("MissionTask_1");
  EXPECT_EQ(TextOf(cleared, "MissionText"), "ボールを5回合体");
  EXPECT_EQ(TextOf(cleared, "ProgressText"), "5/5");
  EXPECT_EQ(TextOf(cleared, "PointText"), "10");
  // Find reaches the row even while the popup is closed; Node lists only what the player could use
  // now, so the button is missing until the popup opens.
  EXPECT_EQ(f.Node("MissionGetButton_1"), nullptr) << "hidden while the popup is closed";
  ASSERT_TRUE(f.OpenMissions());
  EXPECT_EQ(f.Node("MissionGetButton_1")->text, "受取");
  EXPECT_FALSE(f.Find("MissionGetButton_1")->FindChild("GreyOverlay")->ActiveSelf());

  kit::GameObject& playing = *f.Find("MissionTask_4");
  EXPECT_EQ(TextOf(playing, "ProgressText"), "1/2");
  EXPECT_FLOAT_EQ(playing.FindChild("ProgressGauge")->FindChild("Fill")->GetComponent<kit::UiImage>()->fillAmount,
                  0.5f);
  EXPECT_EQ(f.Node("MissionGetButton_4")->text, "遊ぶ");
  EXPECT_TRUE(f.Find("MissionGetButton_4")->FindChild("GreyOverlay")->ActiveSelf());
  EXPECT_EQ(f.Node("MissionUnlockButton_1"), nullptr) << "first missions are never locked";

  // A counted event refreshes its own row.
  f.Advance("use_hammer", 1);
  // The saved 1 and this 1 reach the goal of 2, so the play button becomes a claim button.
  EXPECT_EQ(f.Node("MissionGetButton_4")->text, "受取");
}

TEST(MissionTaskView, TappingPlayClosesThePopupAndSendsNothing) {
  MissionUiFixture f(ThreeKeys());
  ASSERT_TRUE(f.OpenMissions());
  auto* popup = f.View<MissionPopupView>();
  ASSERT_TRUE(popup->IsShown());
  // "merge_ball" has no counts yet, so this button means play, not claim. The 0.35 s that follow
  // are enough for the popup to close.
  ASSERT_TRUE(f.Tap("MissionGetButton_1"));
  f.Seconds(0.35);
  EXPECT_FALSE(popup->IsShown());
  EXPECT_EQ(f.client.Count("complete"), 0);
}

// Claims "merge_ball"'s first mission; its second is then current.
struct ClaimFixture : MissionUiFixture {
  // Setup is static because it runs before the base class is constructed, when no member function
  // of the object may be called.
  ClaimFixture() : MissionUiFixture(Setup()) {}
  static MissionUiSetup Setup() {
    MissionUiSetup s = ThreeKeys();
    s.prepare = [](PointSystemInstaller& in) {
      in.MissionProgress().CompleteMission("use_fan");
      // Exactly the goal of mission 1, so its button claims from the start.
      in.MissionProgress().SaveAdvanceCount("merge_ball", 5);
    };
    return s;
  }
  MissionTaskManageView& List() { return *View<MissionTaskManageView>(); }
};

TEST(MissionTaskManageView, RebuildsAfterTheClaimAndAgainAfterTheNextMissionIsConfirmed) {
  ClaimFixture f;
  ASSERT_TRUE(f.OpenMissions());
  // Opening the popup comes first, so that the differences measured below come from the claim
  // alone.
  const int builds = f.List().BuildCount();
  const int actions = f.client.Count("action");

  ASSERT_TRUE(f.Tap("MissionGetButton_1"));
  EXPECT_EQ(f.client.calls.back().op, "complete");
  EXPECT_EQ(f.client.calls.back().id, 101);
  f.client.DeliverAll();  // the completion, then the refresh and the next action it starts
  // One rebuild follows the completion, the other the confirmed action for mission 102, which is
  // also the last call the client saw.
  EXPECT_EQ(f.List().BuildCount(), builds + 2);
  EXPECT_EQ(f.client.Count("action"), actions + 1);
  EXPECT_EQ(f.client.calls.back().id, 102);
  EXPECT_EQ(f.List().CompletedMissionNumber(), -1);

  f.Step();
  // The key keeps its place in the list while its row moves on to mission 2. The count starts over
  // at 0 and one mission is recorded as claimed.
  EXPECT_EQ(RowKeys(f.List()), (std::vector<std::string>{"merge_ball", "use_hammer"}));
  EXPECT_EQ(f.List().TaskBars()[0]->ProgressData()->MissionNumber(), 2);
  EXPECT_EQ(f.installer->MissionProgress().GetAdvanceCount("merge_ball"), 0);
  EXPECT_EQ(f.installer->MissionProgress().GetCompletedMissionCount("merge_ball"), 1);
  // Find rather than Node: the old button has left the scene and is not merely hidden.
  EXPECT_EQ(f.Find("MissionGetButton_1"), nullptr);
  EXPECT_NE(f.Node("MissionUnlockButton_2"), nullptr) << "a later mission starts locked";
}

TEST(MissionTaskView, ClaimsOnceWhileAClaimIsOnItsWayAndAgainAfterItFailed) {
  ClaimFixture f;
  ASSERT_TRUE(f.OpenMissions());
  ASSERT_TRUE(f.Tap("MissionGetButton_1"));
  // The button is still listed, so this click does arrive, but no second completion goes out while
  // the first is unanswered. The frames run below bring the answer.
  ASSERT_TRUE(f.Tap("MissionGetButton_1"));
  EXPECT_EQ(f.client.Count("complete"), 1);
  f.Step(2);
  EXPECT_EQ(f.installer->MissionProgress().GetCompletedMissionCount("merge_ball"), 1) << "moved on by one mission";

  // Building g clears the shared scene, so the views of f are gone and only g may be used from
  // here on.
  ClaimFixture g;
  ASSERT_TRUE(g.OpenMissions());
  // Makes the client fail completions only; other calls still succeed.
  g.client.failing = {"complete"};
  std::vector<RequestFailure> failures;
  auto sub = g.installer->RequestFailures().ObservableFailed().Subscribe(
      [&](const RequestFailure& failure) { failures.push_back(failure); });
  const int builds = g.List().BuildCount();
  ASSERT_TRUE(g.Tap("MissionGetButton_1"));
  g.Step(2);
  EXPECT_EQ(g.List().BuildCount(), builds) << "a failed claim leaves the list as it was";
  EXPECT_EQ(g.Node("MissionGetButton_1")->text, "受取");
  // The button still reads as claimable and takes the click, but the open failure holds back a new
  // request, so the count stays at 1.
  ASSERT_TRUE(g.Tap("MissionGetButton_1"));
  EXPECT_EQ(g.client.Count("complete"), 1) << "the failed claim waits for the player's answer to its error";
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(failures[0].CanRetry()) << "a completion of the same attempt may be sent again";
  // Closing the failure instead of retrying ends the attempt. Only then does the next tap send the
  // second completion.
  failures[0].close();
  g.Step(2);
  ASSERT_TRUE(g.Tap("MissionGetButton_1"));
  EXPECT_EQ(g.client.Count("complete"), 2) << "given up, the row can be claimed again";
}

// "merge_ball"'s second mission is current, with 4 counts made before it was shown.
MissionUiSetup LockedSecondMission(const char* settings = "{}") {
  MissionUiSetup s = ThreeKeys();
  s.settings = settings;
  s.prepare = [](PointSystemInstaller& in) {
    in.MissionProgress().CompleteMission("use_fan");
    in.MissionProgress().CompleteMission("merge_ball");
    // 4 of the 8 needed: a value other than 0, so the tests can tell a reset count from a kept
    // one.
    in.MissionProgress().SaveAdvanceCount("merge_ball", 4);
  };
  return s;
}

std::string TimerText(MissionUiFixture& f) { return TextOf(*f.Find("LockCover"), "TimerText"); }

TEST(MissionTaskView, LockedRowCountsDownAndUnlocksWithACleanCount) {
  MissionUiFixture f(LockedSecondMission());
  ASSERT_TRUE(f.OpenMissions());
  ASSERT_NE(f.Node("MissionUnlockButton_2"), nullptr);
  // Copied, because the next Node call replaces the list its result points into. The centre of
  // this button must belong to the unlock button lying over it.
  const kit::Rect get = f.Node("MissionGetButton_2")->rect;
  EXPECT_EQ(f.ui.ButtonAt({get.x + get.w / 2, get.y + get.h / 2}),
            f.Find("MissionUnlockButton_2")->GetComponent<kit::Button>())
      << "the cover takes the row's taps";

  // The lock lasts 3 hours on f.clock, which the frames do not move. The time spent opening the
  // popup therefore does not show, and 1 s leaves 2:59:59.
  f.clock.Advance(std::chrono::seconds(1));
  f.Step();
  EXPECT_EQ(TimerText(f), "2時間59分59秒");
  f.Advance("merge_ball", 3);
  EXPECT_EQ(f.installer->MissionProgress().GetAdvanceCount("merge_ball"), 4) << "not counted while locked";

  // 1 + 10798 = 10799 of the 10800 seconds, the last one in which the lock holds. One second more
  // removes the cover.
  f.clock.Advance(std::chrono::seconds(10798));
  f.Step();
  EXPECT_EQ(TimerText(f), "0時間0分1秒");
  EXPECT_TRUE(f.Find("LockCover")->ActiveSelf());
  f.clock.Advance(std::chrono::seconds(1));
  f.Step();
  EXPECT_FALSE(f.Find("LockCover")->ActiveSelf());
  // Unlocking drops the 4 earlier counts, so the second mission starts at 0 of 8.
  EXPECT_EQ(f.installer->MissionProgress().GetAdvanceCount("merge_ball"), 0);
  EXPECT_EQ(TextOf(*f.Find("MissionTask_2"), "ProgressText"), "0/8");
  EXPECT_EQ(f.Node("MissionGetButton_2")->text, "遊ぶ");
}

TEST(MissionTaskView, LockedRowOutOfSightStillUnlocksOnTime) {
  MissionUiFixture f(LockedSecondMission());
  // The popup is closed: the row is not on show, and its timer runs anyway.
  f.clock.Advance(std::chrono::seconds(3 * 3600));
  // One frame after the deadline is enough; nobody has to open the popup first.
  f.Step();
  EXPECT_FALSE(f.Find("LockCover")->ActiveSelf());
  EXPECT_EQ(f.installer->MissionProgress().GetAdvanceCount("merge_ball"), 0);
}

TEST(MissionTaskView, VideoUnlocksOnlyWhenWatched) {
  MissionUiFixture f(LockedSecondMission());
  ASSERT_TRUE(f.OpenMissions());
  ASSERT_TRUE(f.Tap("MissionUnlockButton_2"));
  // A skipped video calls back only its close: the cover stays, no reward event is sent and the 4
  // counts are kept.
  f.ads.Finish(/*watched=*/false);
  f.Step();
  EXPECT_TRUE(f.Find("LockCover")->ActiveSelf());
  EXPECT_TRUE(f.analytics.rewards.empty());
  EXPECT_EQ(f.installer->MissionProgress().GetAdvanceCount("merge_ball"), 4);

  ASSERT_TRUE(f.Tap("MissionUnlockButton_2"));
  // The reward callback unlocks the row just as the timer would, with the count back at 0, and
  // also reports the key to analytics.
  f.ads.Finish(/*watched=*/true);
  f.Step();
  EXPECT_FALSE(f.Find("LockCover")->ActiveSelf());
  EXPECT_EQ(f.analytics.rewards, (std::vector<std::string>{"merge_ball"}));
  EXPECT_EQ(f.installer->MissionProgress().GetAdvanceCount("merge_ball"), 0);
  f.Advance("merge_ball", 2);
  EXPECT_EQ(TextOf(*f.Find("MissionTask_2"), "ProgressText"), "2/8") << "counts again at once";
  EXPECT_EQ(f.ads.shown, 2);
}

TEST(MissionTaskView, WithoutTheTimerSettingALaterMissionIsNotLocked) {
  // With the timer off, mission 2 is open at once. No unlock takes place, so the 4 earlier counts
  // are kept.
  MissionUiFixture f(LockedSecondMission(R"({"use_mission_timer":false})"));
  ASSERT_TRUE(f.OpenMissions());
  EXPECT_EQ(f.Node("MissionUnlockButton_2"), nullptr);
  EXPECT_EQ(TextOf(*f.Find("MissionTask_2"), "ProgressText"), "4/8");
}

MissionUiSetup NineKeys() {
  MissionUiSetup s;
  const char* keys[] = {"sample_a",  "sample_b",   "merge_ball", "make_ball",       "use_hammer",
                        "use_heart", "use_change", "use_fan",    "first_shoot_ball"};
  // Each key has one mission, which gives nine rows, more than the scroll area shows at once.
  // Missions 1 to 9 get the ids 200 to 208.
  for (int i = 0; i < 9; ++i) {
    s.rows.push_back({i + 1, keys[i], 3, 200 + i});
    s.server.push_back({200 + i, 10});
  }
  return s;
}

TEST(ScrollView, RowsOutsideTheAreaAreNeitherShownNorTappable) {
  MissionUiFixture f(NineKeys());
  ASSERT_TRUE(f.OpenMissions());
  auto* scroll = f.View<ScrollView>();
  EXPECT_NE(f.Node("MissionGetButton_1"), nullptr);
  EXPECT_EQ(f.Node("MissionGetButton_9"), nullptr);
  // 0 is the bottom of the list and 1 the top.
  scroll->SetVerticalNormalizedPosition(0);
  f.Step();
  EXPECT_EQ(f.Node("MissionGetButton_1"), nullptr);
  EXPECT_NE(f.Node("MissionGetButton_9"), nullptr);

  // Opening the popup again brings the top back after 0.7 s.
  f.View<MissionPopupView>()->Show();
  // 0.6 s falls short of the 0.7 s mark and the 0.15 s below pass it, at 0.75 s. Up to the mark
  // the list must not have moved at all.
  f.Seconds(0.6);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
  f.Seconds(0.15);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  EXPECT_NE(f.Node("MissionGetButton_1"), nullptr);
}

// One frame of a pointer event through the interface and the list's scroll area.
void PointerFrame(MissionUiFixture& f, kit::Pointer& pointer, kit::PointerAction action, kit::Vec2 at) {
  pointer.Inject(action, at);
  pointer.NextFrame();
  // Laid out before the event is handled, so the press is tested against where earlier scrolling
  // left the rows. The interface gets the pointer first, then the scroll area, in the same frame.
  f.ui.Layout(MissionUiFixture::kWindow);
  f.ui.ProcessPointer(pointer);
  f.View<ScrollView>()->HandlePointer(pointer, f.ui);
  f.Step();
}

TEST(ScrollView, ADragScrollsWithoutClickingTheButtonItStartedOnAndATapStillClicks) {
  MissionUiFixture f(NineKeys());
  ASSERT_TRUE(f.OpenMissions());
  auto* scroll = f.View<ScrollView>();
  auto* popup = f.View<MissionPopupView>();
  kit::Pointer pointer;
  const kit::Rect r = f.Node("MissionGetButton_3")->rect;
  const kit::Vec2 start{r.x + r.w / 2, r.y + r.h / 2};
  PointerFrame(f, pointer, kit::PointerAction::Down, start);
  // Ten moves of 20 add up to 200, and the release comes at the same spot as the last move, so it
  // adds no distance.
  for (int i = 1; i <= 10; ++i) PointerFrame(f, pointer, kit::PointerAction::Move, {start.x, start.y - 20.0f * i});
  PointerFrame(f, pointer, kit::PointerAction::Up, {start.x, start.y - 200});
  f.Seconds(0.4);
  EXPECT_TRUE(popup->IsShown()) << "the drag did not tap 遊ぶ";
  EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.0f);
  ASSERT_NE(f.Node("MissionGetButton_3"), nullptr) << "clickable again after the release";

  // Read afresh, since the drag has moved the rows. Press and release at one point count as a tap,
  // and mission 4 has no counts, so its button plays and closes the popup.
  const kit::Rect tap = f.Node("MissionGetButton_4")->rect;
  PointerFrame(f, pointer, kit::PointerAction::Down, {tap.x + 10, tap.y + 10});
  PointerFrame(f, pointer, kit::PointerAction::Up, {tap.x + 10, tap.y + 10});
  f.Seconds(0.4);
  EXPECT_FALSE(popup->IsShown());
}

}  // namespace
}  // namespace zorbel
