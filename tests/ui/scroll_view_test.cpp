/*
 * Builds a 300-tall area over ten stacked rows, then moves one ScrollView through a sequence of
 * offsets, checking the clamped offset and which rows show.
 */
#include <gtest/gtest.h>

#include "kit/scene/game_object.h"
#include "ui/scroll_view.h"

namespace zorbel {
namespace {

TEST(ScrollViewTest, ScrollsWithinTheContentAndHidesRowsOutsideTheArea) {
  auto area = std::make_shared<kit::GameObject>("List");
  area->Rect() = kit::RectTransform::At({0.5f, 0}, {0, 0}, {1000, 300});
  kit::GameObject* content = area->CreateChild("Content");
  content->Rect() = ScrollView::ContentRect(0);
  auto* scroll = area->AddComponent<ScrollView>(content);
  std::vector<kit::GameObject*> rows;
  for (int i = 0; i < 10; ++i) {  // rows of 100 hanging from the top
    kit::GameObject* row = content->CreateChild("Row" + std::to_string(i));
    kit::RectTransform r = ScrollView::ContentRect(100);
    r.anchoredPosition = {0, 100.0f * static_cast<float>(i)};
    row->Rect() = r;
    rows.push_back(row);
  }
  scroll->SetContentHeight(1000);
  // Gives one character per row, top to bottom, read afresh at each call.
  auto shown = [&] {
    std::string s;
    for (auto* row : rows) s += ScrollView::IsRowShown(*row) ? "#" : ".";
    return s;
  };
  EXPECT_EQ(shown(), "###.......");
  scroll->ScrollTo(250);
  // The view spans 250 to 550, so only rows 3 (300-400) and 4 (400-500) fit whole.
  EXPECT_EQ(shown(), "...##.....");  // rows cut by the edges are hidden
  scroll->ScrollTo(5000);
  // The furthest offset is content minus area: 1000 - 300 = 700.
  EXPECT_EQ(scroll->Offset(), 700);
  EXPECT_EQ(shown(), ".......###");
  scroll->ScrollTo(-50);
  EXPECT_EQ(scroll->Offset(), 0);
  // Here 200 - 300 is negative, so the limit stays at 0.
  scroll->SetContentHeight(200);  // shorter than the area: no scrolling
  scroll->ScrollTo(100);
  EXPECT_EQ(scroll->Offset(), 0);
}

}  // namespace
}  // namespace zorbel
