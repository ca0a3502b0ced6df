// The point system's loading popup: one popup for nested loads, hidden
// 0.3 s after the last completes, steady across back-to-back requests.
#include <gtest/gtest.h>

#include "app/views/loading_popup.h"
#include "app_fixture.h"
#include "kit/scene/game_object.h"
#include "kit/ui/ui_text.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

using testing::AppFixture;

struct LoadingPopupTest : ::testing::Test {
  AppFixture f;
  LoadingPresenter presenter;
  LoadingPopup* popup = nullptr;
  kit::UiText* text = nullptr;
  void Make() {
    kit::GameObject* canvas = f.scene->CreateObject("Canvas");
    ui::PopupShell shell = ui::MakePopupShell(*canvas, "LoadingPopup", {800, 200});
    text = ui::MakeText(*shell.panel, "Text", kit::RectTransform::Fill(), "", 40, kit::Color{0, 0, 0, 1});
    popup = shell.root->AddComponent<LoadingPopup>(presenter, text);
    popup->SetParts(shell.background, shell.panel);
  }
  float PanelScale() const { return popup->Panel()->transform.localScale.x; }
};

TEST_F(LoadingPopupTest, NestedLoadsShowOnePopupUntilTheLastCompletes) {
  Make();
  f.Step();
  presenter.LoadStart();
  presenter.LoadStart();
  EXPECT_EQ(popup->LoadingCount(), 2);
  presenter.Complete();
  f.StepSeconds(1);
  EXPECT_TRUE(popup->IsShown());
  presenter.Complete();
  f.Step(18);  // 0.3 s: the hide begins
  EXPECT_TRUE(popup->IsShown());
  f.Step(20);
  EXPECT_FALSE(popup->IsShown());
  EXPECT_FALSE(popup->Background()->ActiveSelf());
}

TEST_F(LoadingPopupTest, ALoadBeforeTheSceneStartsIsShownAtStart) {
  Make();
  presenter.LoadStart();  // the point system's first request, in the frame the popup was made
  f.Step();
  EXPECT_TRUE(popup->IsShown());
  EXPECT_TRUE(popup->Background()->ActiveSelf());
}

TEST_F(LoadingPopupTest, BackToBackLoadsKeepThePanelUpInsteadOfReplayingIt) {
  Make();
  f.Step();
  presenter.LoadStart();
  f.StepSeconds(1);
  ASSERT_NEAR(PanelScale(), 1.0f, 1e-4);
  for (int i = 0; i < 5; ++i) {
    presenter.Complete();
    f.Step(3);
    presenter.LoadStart();
    f.Step(3);
    EXPECT_NEAR(PanelScale(), 1.0f, 1e-4) << "request " << i;
  }
  presenter.Complete();
  presenter.Complete();  // a late answer after a re-send: the count stays at 0
  EXPECT_EQ(popup->LoadingCount(), 0);
  presenter.LoadStart();
  EXPECT_EQ(popup->LoadingCount(), 1);
}

TEST_F(LoadingPopupTest, TextCyclesItsDotsEveryThreeTenths) {
  Make();
  f.Step();
  presenter.LoadStart();
  f.Step();
  std::vector<std::string> seen{text->text};
  for (int i = 0; i < 4; ++i) {
    f.Step(18);
    seen.push_back(text->text);
  }
  const std::string base = LoadingPopup::BASE_TEXT;
  EXPECT_EQ(seen, (std::vector<std::string>{base, base + ".", base + "..", base + "...", base}));
}

}  // namespace
}  // namespace zorbel
