/*
 * Opens the gift code list and the point history list from the menu on a PointsUiFixture and
 * checks the rows they build. A test scripts the client's answers, opens a list, then steps frames
 * so that the answer arrives and the rows exist. Row positions and content height follow one rule:
 * a top margin plus a fixed pitch per row, with the screen area as the least height. Text is read
 * from the row objects or from the interactive nodes that a tap would reach.
 */
#include <gtest/gtest.h>

#include "kit/ui/ui_text.h"
#include "points_ui_fixture.h"
#include "pointsystem/ingame/view/points/gift_code_list_view.h"
#include "pointsystem/ingame/view/points/point_history_list_view.h"
#include "ui/scroll_view.h"

namespace zorbel {
namespace {

using Qz::PointSystem::PointHistory::PointHistoryResult;
using testing::Code;
using testing::PointsUiFixture;

PointHistoryResult Entry(std::string status, std::string date, int point) {
  PointHistoryResult r;
  r.status = std::move(status);
  r.action_date = std::move(date);
  r.point = point;
  return r;
}

float ContentHeight(PointListPopupView& list) { return list.scroll->ContentHeight(); }

// Goes through Nodes, which lays the window out again and lists interactive nodes, so a label that
// takes no taps is not found here. Name and text are joined so that one comparison covers both,
// and their order too.
std::vector<std::string> NodeTextsStartingWith(PointsUiFixture& f, const std::string& prefix) {
  std::vector<std::string> texts;
  for (const auto& n : f.Nodes())
    if (n.name.rfind(prefix, 0) == 0) texts.push_back(n.name + "=" + n.text);
  return texts;
}

TEST(GiftCodeListView, ContentHeightCoversTheScreenAreaOrEveryRowAndAnEmptyListSaysSo) {
  struct Case {
    int codes;
    float height;
  };
  // A 1,920-high screen less the margins (300 + 200) is 1,420; 12 rows need 120 + 210 * 12.
  for (Case c : {Case{0, 1420}, Case{2, 1420}, Case{12, 2640}}) {
    // A new fixture per case clears the main scene, so View finds this case's list and not the one
    // before.
    PointsUiFixture f;
    for (int i = 0; i < c.codes; ++i) f.client.codes.push_back(Code("CODE-" + std::to_string(i)));
    f.menu.openGiftCodes();
    // One frame is enough for the rows, because it delivers the scripted codes before it updates
    // the scene.
    f.Step();
    auto* list = f.View<GiftCodeListView>();
    EXPECT_EQ(ContentHeight(*list), c.height) << c.codes << " codes";
    EXPECT_EQ(list->Rows().size(), static_cast<std::size_t>(c.codes));
    EXPECT_EQ(list->emptyNotice->ActiveSelf(), c.codes == 0) << "the notice says when there is nothing to list";
  }
}

TEST(GiftCodeListView, RowsInServerOrderAtTheirPitchWithTheirCodesReadable) {
  PointsUiFixture f;
  f.client.codes = {Code("AAAA-1111", "Amazonギフトカード", "2024/05/01 10:00"),
                    Code("PPPP-2222", "PayPayポイント", "2024/05/02 11:00"),
                    Code("RRRR-3333", "楽天ポイントギフト", "2024/05/03 12:00")};
  f.menu.openGiftCodes();
  f.Seconds(0.7);
  EXPECT_EQ(f.client.Count("exchange_code"), 1);
  auto* list = f.View<GiftCodeListView>();
  ASSERT_EQ(list->Rows().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    kit::GameObject* row = list->Rows()[static_cast<std::size_t>(i)];
    EXPECT_EQ(row->Name(), "GiftCodeRow_" + std::to_string(i));
    // Rows 0, 1 and 2 sit at 120, 330 and 540.
    EXPECT_EQ(row->Rect().anchoredPosition.y, 120.0f + 210.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(row->transform.localScale.x, 1.0f);  // laid out at the size it is drawn
  }
  EXPECT_EQ(f.Find("GiftCodeRow_1")->FindChild("DateText")->GetComponent<kit::UiText>()->text, "2024/05/02 11:00");
  EXPECT_EQ(f.Find("GiftCodeRow_1")->FindChild("NameText")->GetComponent<kit::UiText>()->text, "PayPayポイント");
  EXPECT_EQ(NodeTextsStartingWith(f, "GiftCodeCopyButton_"),
            (std::vector<std::string>{"GiftCodeCopyButton_0=AAAA-1111", "GiftCodeCopyButton_1=PPPP-2222",
                                      "GiftCodeCopyButton_2=RRRR-3333"}));
}

TEST(GiftCodeListView, CopyPutsTheRowsCodeOnTheClipboardAndSaysSo) {
  PointsUiFixture f;
  f.client.codes = {Code("AAAA-1111"), Code("PPPP-2222")};
  f.menu.openGiftCodes();
  f.Seconds(0.7);
  ASSERT_TRUE(f.Tap("GiftCodeCopyButton_1"));
  EXPECT_EQ(f.platform.ClipboardText(), "PPPP-2222");
  f.Seconds(0.5);  // the banner slides in from above the window
  const kit::UiNodeInfo* banner = f.Node("AnyMessageBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->text, "ギフトコードをコピーしました");
}

TEST(GiftCodeListView, RowsLiveOnlyWhileOpenAndEachOpeningAsksAgain) {
  PointsUiFixture f;
  f.client.codes = {Code("AAAA-1111"), Code("PPPP-2222")};
  // Found before the first opening: the view itself outlives closing, and just its rows come and
  // go.
  auto* list = f.View<GiftCodeListView>();
  f.menu.openGiftCodes();
  f.Seconds(0.7);
  ASSERT_TRUE(f.Tap("GiftCodeListCloseButton"));
  f.Seconds(0.4);
  EXPECT_TRUE(list->Rows().empty());
  EXPECT_EQ(f.Find("GiftCodeRow_0"), nullptr);

  // The answer changes between openings, so rows kept from the first one would show as 2 + 3 = 5
  // buttons.
  f.client.codes.push_back(Code("RRRR-3333"));
  f.menu.openGiftCodes();
  f.Seconds(0.7);
  EXPECT_EQ(f.client.Count("exchange_code"), 2);
  EXPECT_EQ(NodeTextsStartingWith(f, "GiftCodeCopyButton_").size(), 3u) << "rebuilt, not added to";
}

TEST(GiftCodeListView, HelpButtonOpensTheHelpPageOfTheSheet) {
  PointsUiFixture f(0, R"({"gift_help_url": "https://example.com/help"})");
  f.menu.openGiftCodes();
  f.Seconds(0.7);
  ASSERT_TRUE(f.Tap("GiftCodeHelpButton"));
  EXPECT_EQ(f.platform.OpenedUrls(), std::vector<std::string>{"https://example.com/help"});
}

TEST(PointHistoryListView, ShowsApprovedEntriesOnlyAtConsecutiveRows) {
  struct Case {
    std::vector<PointHistoryResult> history;
    std::vector<std::string> rows;
    float height;
  };
  std::vector<PointHistoryResult> many(12, Entry("approval", "2024/05/01", 5));
  // Thirteen entries with the pending one in fourth place: twelve rows make 80 + 130 * 12 = 1640,
  // while a gap left for it would make 1770.
  many.insert(many.begin() + 3, Entry("pending", "2024/05/01", 5));
  // The second case holds no approved entry, since the status is matched with its exact case and
  // "Approval" does not count; with no rows the height is the screen's 1420.
  const std::vector<Case> cases = {
      {{Entry("approval", "2024/05/01 10:00", 10), Entry("pending", "2024/05/02 10:00", 20),
        Entry("approval", "2024/05/03 10:00", 30)},
       {"2024/05/01 10:00 獲得 10ポイント", "2024/05/03 10:00 獲得 30ポイント"},
       1420},
      {{Entry("rejection", "2024/05/01", 10), Entry("Approval", "2024/05/01", 10)}, {}, 1420},
      {many, std::vector<std::string>(12, "2024/05/01 獲得 5ポイント"), 1640},
  };
  for (const Case& c : cases) {
    PointsUiFixture f;
    f.client.history = c.history;
    f.menu.openPointHistory();
    f.Step(2);
    auto* list = f.View<PointHistoryListView>();
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list->Rows().size(); ++i) {
      kit::GameObject* row = list->Rows()[i];
      // The position uses the index among the shown rows, not in the history: the third entry of
      // the first case is row 1, at 210 and not 340. The 0.65 scale shrinks the drawn row but not
      // the pitch.
      EXPECT_EQ(row->Rect().anchoredPosition.y, 80.0f + 130.0f * static_cast<float>(i));
      EXPECT_FLOAT_EQ(row->transform.localScale.x, 0.65f);
      texts.push_back(row->FindChild("HistoryText")->GetComponent<kit::UiText>()->text);
    }
    EXPECT_EQ(texts, c.rows);
    EXPECT_EQ(ContentHeight(*list), c.height);
  }
}

}  // namespace
}  // namespace zorbel
