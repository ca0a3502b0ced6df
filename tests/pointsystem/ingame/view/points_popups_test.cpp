/*
 * Checks the point screens' error popups, the house ad and the guideline popup. Most tests drive a
 * PointsUiFixture: the menu opens a popup, stepped frames carry its answers and tweens, and taps
 * go to nodes by name. The house ad test needs no interface and starts two views on one counting
 * loader. The drag test feeds a pointer in by hand, since the fixture's Step does not process one.
 */
#include <gtest/gtest.h>

#include "kit/input/pointer.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"
#include "points_ui_fixture.h"
#include "pointsystem/ingame/view/points/error_canvas.h"
#include "pointsystem/ingame/view/points/error_message_view.h"
#include "pointsystem/ingame/view/points/guide_line_popup_view.h"
#include "pointsystem/ingame/view/points/house_ad_view.h"
#include "ui/scroll_view.h"

namespace zorbel {
namespace {

using testing::PointsUiFixture;

// Lists popups in the order of the scene's roots, which the error test reads as the order in which
// the requests failed. A canvas already destroyed is skipped by its flag, in case the scene still
// lists it.
std::vector<ErrorMessageView*> ErrorPopups(kit::Scene& scene) {
  std::vector<ErrorMessageView*> popups;
  for (const auto& root : scene.Roots()) {
    if (root->IsDestroyed() || root->Name() != "PointSystemErrorCanvas") continue;
    popups.push_back(root->GetComponentInChildren<ErrorMessageView>());
  }
  return popups;
}

// A label the popup does not have reads as an empty text, so a missing one fails a comparison and
// does not crash the test.
std::string TextOf(ErrorMessageView& popup, kit::UiText* ErrorMessageView::*part) {
  return (popup.*part) ? (popup.*part)->text : "";
}

TEST(ErrorCanvasSpawner, TransportFailureOffersARetryAndARefusalSaysWhatHappened) {
  PointsUiFixture f;
  f.client.failing = {"point_history"};
  f.client.refusing = {{"exchange_code", 22}};
  f.menu.openPointHistory();
  f.menu.openGiftCodes();
  f.Seconds(0.7);
  std::vector<ErrorMessageView*> popups = ErrorPopups(*f.scene);
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_TRUE(popups[0]->IsShown() && popups[1]->IsShown()) << "open as soon as made";

  ErrorMessageView& lost = *popups[0];
  EXPECT_EQ(TextOf(lost, &ErrorMessageView::titleText), "通信エラー");
  EXPECT_EQ(TextOf(lost, &ErrorMessageView::hintText), "通信環境をご確認のうえ、もう一度お試しください。");
  EXPECT_EQ(lost.messageText->text, "") << "the transport's own words go to the log only";
  ErrorMessageView& refused = *popups[1];
  EXPECT_EQ(TextOf(refused, &ErrorMessageView::titleText), "受け付けられませんでした");
  EXPECT_EQ(TextOf(refused, &ErrorMessageView::hintText), "対象のデータが見つかりませんでした。");
  EXPECT_EQ(refused.messageText->text, "ポイントシステムエラーコード NotFoundData");

  // The refusal has no retry (the same request gets the same answer); the
  // transport failure has one, and it sends the recorded request again.
  int retryButtons = 0;
  // Both popups use the same node names, so the buttons are counted: one button for two popups
  // means that just one offers a retry.
  for (const auto& n : f.Nodes()) retryButtons += n.name == "ErrorMessagePopupRetryButton" ? 1 : 0;
  EXPECT_EQ(retryButtons, 1);
  // The client must be able to answer before the tap, and with an approved entry, because the list
  // shows no other status.
  f.client.failing.clear();
  Qz::PointSystem::PointHistory::PointHistoryResult approved;
  approved.status = "approval";
  approved.point = 100;
  f.client.history = {approved};
  ASSERT_TRUE(f.Tap("ErrorMessagePopupRetryButton"));
  f.Seconds(0.4);
  EXPECT_EQ(f.client.retried, std::vector<std::string>{"point_history"});
  EXPECT_EQ(f.client.Count("point_history"), 1) << "a re-send, not a new request";
  EXPECT_EQ(ErrorPopups(*f.scene).size(), 1u) << "closing ends its canvas";
  EXPECT_NE(f.Find("PointHistoryRow_0"), nullptr) << "the late answer reaches the list";

  ASSERT_TRUE(f.Tap("ErrorMessagePopupCloseButton"));
  f.Seconds(0.4);
  EXPECT_TRUE(ErrorPopups(*f.scene).empty());
}

TEST(HouseAdView, AsksOncePerRunAndNeverOnTheFirstLaunch) {
  struct Case {
    int firstLaunchFlag;
    int loads;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}}) {
    kit::PlayerPrefs::UseInMemory();
    // The flag is stored before the views start. With 0 neither view loads; with 1 the two views
    // together load once.
    kit::PlayerPrefs::SetInt(HouseAdView::kFirstLaunchKey, c.firstLaunchFlag);
    testing::CountingHouseAdLoader loader;
    kit::GameObject first("HouseAd"), second("HouseAdAgain");
    first.AddComponent<HouseAdView>(loader);
    second.AddComponent<HouseAdView>(loader);
    first.StartAndUpdate(0);
    second.StartAndUpdate(0);
    EXPECT_EQ(loader.loads, c.loads) << "IsFirstLaunch " << c.firstLaunchFlag;
    EXPECT_EQ(loader.HasShowedHouseAd(), c.loads > 0);
    first.Teardown();
    second.Teardown();
  }
}

TEST(GuideLinePopupView, ShowsTheSheetsTextScrolledToTheTop) {
  PointsUiFixture f(0, R"({"bugrepo_url": "https://example.com/support"})");
  auto* popup = f.View<GuideLinePopupView>();
  EXPECT_EQ(popup->Text(), f.config.GetGuideLinesText());
  std::string shown;
  for (kit::UiText* line : popup->Lines()) shown += line->text;
  std::string unbroken = popup->Text();
  // Wrapping may swallow or move breaks, so they are removed from both sides: "ab cd" split into
  // "ab" and "cd" still compares as "abcd".
  for (char gap : {'\n', ' '}) {
    std::erase(unbroken, gap);
    std::erase(shown, gap);
  }
  EXPECT_EQ(shown, unbroken) << "every character on some line";
  EXPECT_GT(popup->Lines().size(), 9u) << "long paragraphs wrap";
  EXPECT_GT(popup->scroll->ContentHeight(), 1020.0f) << "nine long lines do not fit the area";

  f.menu.openGuideline();
  f.Seconds(0.7);
  // Position 0 is the bottom and 1 the top. The popup is left at the bottom so that the second
  // opening has something to reset.
  popup->scroll->SetVerticalNormalizedPosition(0);
  popup->Close();
  f.Seconds(0.4);
  f.menu.openGuideline();
  f.Seconds(0.5);
  EXPECT_EQ(popup->scroll->VerticalNormalizedPosition(), 0.0f) << "not before 0.62 s";
  f.Seconds(0.2);
  EXPECT_EQ(popup->scroll->VerticalNormalizedPosition(), 1.0f);

  ASSERT_TRUE(f.Tap("GuideLineContactButton"));
  EXPECT_EQ(f.platform.OpenedUrls(), std::vector<std::string>{"https://example.com/support"});
}

// A drag that starts on the text (the lines catch no touches of their own)
// scrolls the guideline until its last line is on show.
TEST(GuideLinePopupView, ADragOnTheTextScrollsToTheLastLine) {
  PointsUiFixture f;
  auto* popup = f.View<GuideLinePopupView>();
  f.menu.openGuideline();
  // Past the 0.62 s at which opening scrolls to the top, which would otherwise undo the drag.
  f.Seconds(0.8);
  kit::GameObject& last = popup->Lines().back()->gameObject();
  ASSERT_FALSE(ScrollView::IsRowShown(last));
  const kit::Rect first = *f.ui.WindowRectOf(&popup->Lines().front()->gameObject());
  kit::Pointer pointer;
  // One frame with touch input. The layout comes before the pointer is handled so that hits are
  // tested against current positions; the scroll view is given the pointer separately, after the
  // interface.
  auto frame = [&](kit::PointerAction action, kit::Vec2 at) {
    pointer.Inject(action, at);
    pointer.NextFrame();
    f.ui.Layout(PointsUiFixture::kWindow);
    f.ui.ProcessPointer(pointer);
    popup->scroll->HandlePointer(pointer, f.ui);
    f.Step();
  };
  // A drag moves up 400 in ten steps of 40, so four drags cover at most 1600 before the test gives
  // up.
  for (int drag = 0; drag < 4 && !ScrollView::IsRowShown(last); ++drag) {
    const kit::Vec2 start{first.x + first.w / 2, first.y + first.h * 4};
    frame(kit::PointerAction::Down, start);
    for (int i = 1; i <= 10; ++i) frame(kit::PointerAction::Move, {start.x, start.y - 40.0f * i});
    frame(kit::PointerAction::Up, {start.x, start.y - 400});
  }
  EXPECT_TRUE(ScrollView::IsRowShown(last));
  EXPECT_LT(popup->scroll->VerticalNormalizedPosition(), 0.05f);
  EXPECT_TRUE(popup->IsShown()) << "a drag on the popup does not close it";
}

}  // namespace
}  // namespace zorbel
