/*
 * Checks the gift code screen from the service's answer to the copied text, and the paging of a
 * slide popup. The list test drives ShowGiftCodeList against a fake service and a fixed clock,
 * with a presenter that records what it is handed. The view tests leave that step out and give
 * GiftCodeListView hand-made lists, so GiftCodeListViewDto is where the two halves meet. Answers
 * reach a waiting routine through the runner's frames, so a test answers first, runs a frame, and
 * then reads the results.
 */
#include <gtest/gtest.h>

#include "fake_point_system.h"
#include "fixed_clock.h"
#include "kit/log/log.h"
#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/common/ps_date_time.h"
#include "pointsystem/screens/giftcode/gift_code_list_view.h"
#include "pointsystem/screens/giftcode/show_gift_code_list.h"
#include "pointsystem/screens/giftcode/slide_popup.h"
#include "routine_runner.h"

namespace zorbel::screens {
namespace {

using testing::FakePointSystem;
using testing::FixedClock;
using testing::RoutineRunner;
namespace qz = Qz::PointSystem;

const auto kNow = PsDateTime::FromLocal(2024, 6, 1, 12, 0, 0);

// The date is stored as text, so the code under test has to parse it back before it can judge a
// code's age.
qz::ExchangeCode::ExchangeCodeResult Code(const std::string& code, IPsClock::TimePoint when) {
  qz::ExchangeCode::ExchangeCodeResult r;
  r.exchange_code = code;
  r.exchange_name = "Amazon";
  r.exchange_date = PsDateTime::DateTimeText(when);
  return r;
}

// Codes are appended in the order shown, so a second Show would add to the list instead of
// replacing it.
struct RecordingGiftCodePresenter : IPsGiftCodePresenter {
  std::vector<std::string> codes;
  void Show(const GiftCodeListViewDto& dto) override {
    for (const auto& c : dto.GiftCodeList) codes.push_back(c.ExchangeCode);
  }
};

TEST(GiftCodeListTest, NewestFirstAndOnlyTheLastThirtyDays) {
  FakePointSystem client;
  RoutineRunner runner;
  FixedClock clock(kNow);
  RecordingGiftCodePresenter presenter;
  ShowGiftCodeList show(client, clock, presenter);
  auto done = runner.Start(show.Drive({}));
  // No frame has run yet: Drive sends its request as soon as it starts and then waits for the
  // answer.
  EXPECT_EQ(client.calls, std::vector<std::string>{"SendExchangeCode"});
  // Ages count back from kNow, 1 June: 29 days gives 3 May, inside the thirty days, and 31 days
  // gives 1 May, outside them.
  auto days = [](int n) { return kNow - std::chrono::hours(24) * n; };
  auto unreadable = Code("BAD", days(1));
  unreadable.exchange_date = "yesterday";
  // Oldest first from the service; a date that cannot be read is left out (logged).
  kit::log::ScopedCapture capture;
  client.exchangeCode.Answer(std::vector{Code("OLD-31", days(31)), Code("A-29", days(29)), Code("B-2", days(2)),
                                         unreadable, Code("C-0", days(0))});
  runner.Frames();
  // The slot stays empty until the routine ends, so value_or turns a routine that never finished
  // into a failed check.
  EXPECT_EQ(done->value_or(PsResult::Failed), PsResult::Ok);
  // OLD-31 is too old and BAD has no usable date; the other three arrived oldest first and come
  // out reversed.
  EXPECT_EQ(presenter.codes, (std::vector<std::string>{"C-0", "B-2", "A-29"}));
  EXPECT_TRUE(capture.Contains("yesterday"));
}

TEST(GiftCodeListTest, RowsShowTheDateAsYearMonthDay) {
  // Both separators are read and slashes are written; text that does not parse is shown as it
  // came.
  EXPECT_EQ(GiftCodeUIViewContent::DateText("2024/03/05 14:20:00"), "2024/03/05");
  EXPECT_EQ(GiftCodeUIViewContent::DateText("2024-03-05 14:20:00"), "2024/03/05");
  EXPECT_EQ(GiftCodeUIViewContent::DateText("garbage"), "garbage");
  // The first has a month past 12; the second mixes the separators and has no time of day.
  EXPECT_FALSE(PsDateTime::Parse("2024/13/05 10:00:00"));
  EXPECT_FALSE(PsDateTime::Parse("2024/03-05"));
}

// The view with rows made by a factory, a notice popup and a clipboard.
struct GiftCodeViewTest : ::testing::Test {
  // Both overloads record into one list and drop the position, so a test passes whichever of them
  // the view calls.
  struct NoticePopup : IGenericPopup {
    std::vector<std::pair<std::string, std::string>> shown;
    void Show(const std::string& t, const std::string& m) override { shown.emplace_back(t, m); }
    void Show(const std::string& t, const std::string& m, kit::Vec2) override { shown.emplace_back(t, m); }
  };
  std::shared_ptr<kit::GameObject> root = std::make_shared<kit::GameObject>("GiftCode");
  kit::GameObject* area = root->CreateChild("List");
  kit::GameObject* content = area->CreateChild("Content");
  NoticePopup notice;
  std::vector<std::string> clipboard;
  // MakeView runs while the fixture is being constructed and uses area, content and notice, so
  // this member must stay below them.
  GiftCodeListView* view = MakeView();

  GiftCodeListView* MakeView() {
    GiftCodeListView::Parts parts;
    parts.scroll = area->AddComponent<ScrollView>(content);
    parts.genericPopup = &notice;
    parts.setClipboard = [this](const std::string& text) { clipboard.push_back(text); };
    parts.makeRow = [](kit::GameObject& container, int index) {
      kit::GameObject* row = container.CreateChild("Row" + std::to_string(index));
      // The button's object is created before the texts and so becomes the row's child 0, which is
      // where CopyButton looks for it.
      auto* button = row->CreateChild("GiftCodeCopyButton_" + std::to_string(index))->AddComponent<kit::Button>();
      // C++ does not fix the order in which these arguments are evaluated, so the child positions
      // of the three texts must not be relied on.
      return row->AddComponent<GiftCodeUIViewContent>(row->CreateChild("Name")->AddComponent<kit::UiText>(),
                                                      row->CreateChild("Code")->AddComponent<kit::UiText>(),
                                                      row->CreateChild("Date")->AddComponent<kit::UiText>(), button);
    };
    return root->AddComponent<GiftCodeListView>(parts);
  }
  static GiftCodeListViewDto Dto(std::vector<std::string> codes) {
    GiftCodeListViewDto dto;
    for (auto& c : codes) dto.GiftCodeList.push_back(GiftCode{1, 1, "Amazon", c, "2024/03/05 14:20:00"});
    return dto;
  }
  kit::Button* CopyButton(std::size_t row) {
    return view->Contents()[row]->gameObject().Children()[0]->GetComponent<kit::Button>();
  }
};

TEST_F(GiftCodeViewTest, CopyPutsThatRowsCodeOnTheClipboardAndShowsTheNotice) {
  view->Show(Dto({"C", "B", "A"}));
  ASSERT_EQ(view->Contents().size(), 3u);
  // Rows count from 0, so row 1 of C, B, A holds B; a handler tied to the wrong row would copy one
  // of its neighbours.
  CopyButton(1)->Click();
  EXPECT_EQ(clipboard, std::vector<std::string>{"B"});
  ASSERT_EQ(notice.shown.size(), 1u);
  EXPECT_EQ(notice.shown[0], std::make_pair(std::string(), std::string("コピーしました")));
}

TEST_F(GiftCodeViewTest, RowsAreReusedAndAnEmptyListChangesNothing) {
  view->Show(Dto({"C", "B"}));
  GiftCodeUIViewContent* first = view->Contents()[0];
  view->Show(Dto({}));
  EXPECT_EQ(view->Contents().size(), 2u);
  // Two rows exist by now: they are refilled with D and C, and one new row is made for B.
  view->Show(Dto({"D", "C", "B"}));
  ASSERT_EQ(view->Contents().size(), 3u);
  EXPECT_EQ(view->Contents()[0], first);
  EXPECT_EQ(first->ContentData().ExchangeCode, "D");
  CopyButton(0)->Click();
  EXPECT_EQ(clipboard, std::vector<std::string>{"D"});  // one handler a row, not one a Show
}

TEST(SlidePopupTest, NextAndBackFollowThePage) {
  auto root = std::make_shared<kit::GameObject>("HowTo");
  SlidePopup::Parts parts;
  parts.nextButton = root->CreateChild("Next")->AddComponent<kit::Button>();
  parts.backButton = root->CreateChild("Back")->AddComponent<kit::Button>();
  parts.closeButton = root->CreateChild("Close")->AddComponent<kit::Button>();
  for (int i = 0; i < 3; ++i) parts.images.push_back(root->CreateChild("Page" + std::to_string(i)));
  auto* popup = root->AddComponent<SlidePopup>(parts);
  popup->Initialize();
  // Writes the popup as text: page index, the visible buttons, then # for an active page and a dot
  // for the others. The middle page of three reads "1 next back . # .".
  auto state = [&] {
    std::string s = std::to_string(popup->CurrentIndex());
    s += parts.nextButton->gameObject().ActiveSelf() ? " next" : "";
    s += parts.backButton->gameObject().ActiveSelf() ? " back" : "";
    for (auto* page : parts.images) s += page->ActiveSelf() ? " #" : " .";
    return s;
  };
  popup->Show();
  EXPECT_EQ(state(), "0 next # . .");
  parts.nextButton->Click();
  EXPECT_EQ(state(), "1 next back . # .");
  parts.nextButton->Click();
  EXPECT_EQ(state(), "2 back . . #");
  // Progress on the last page stays there; it neither wraps to page 0 nor runs past the images.
  popup->Progress();
  EXPECT_EQ(state(), "2 back . . #");
  parts.closeButton->Click();
  EXPECT_FALSE(popup->IsShown());
  // The popup was closed on page 2, so this shows that Show starts again from the first page.
  popup->Show();
  EXPECT_EQ(state(), "0 next # . .");
}

}  // namespace
}  // namespace zorbel::screens
