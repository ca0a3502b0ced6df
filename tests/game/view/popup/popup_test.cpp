#include <gtest/gtest.h>

#include "../ui/view_fixture.h"
#include "game/model/item_shop_presenter.h"
#include "game/view/popup/big_ball_popup.h"
#include "game/view/popup/item_shop_popup.h"
#include "game/view/popup/level_raise_popup.h"
#include "kit/ui/ui_element.h"
#include "kit/ui/ui_text.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

using testing::ViewFixture;

template <class Popup, class... Args>
Popup* MakePopup(kit::Scene& scene, Args&&... args) {
  kit::GameObject* canvas = scene.CreateObject("Canvas");
  ui::PopupShell shell = ui::MakePopupShell(*canvas, "Popup", {800, 800});
  auto* popup = shell.root->AddComponent<Popup>(std::forward<Args>(args)...);
  popup->SetParts(shell.background, shell.panel);
  return popup;
}

float BackgroundAlpha(BasePopupView& popup) { return popup.Background()->GetComponent<kit::UiElement>()->alpha; }
float PanelScale(BasePopupView& popup) { return popup.Panel()->transform.localScale.x; }

TEST(BasePopupView, StartsHiddenShowsInTwoStepsAndHidesWithCallback) {
  ViewFixture f;
  auto* popup = MakePopup<BasePopupView>(*f.scene);
  f.Step();
  EXPECT_FALSE(popup->Background()->ActiveSelf());
  EXPECT_FALSE(popup->IsShown());

  // A tween starts on the frame after it is made: the fade ends one frame late.
  popup->Show();
  EXPECT_TRUE(popup->Background()->ActiveSelf());
  f.Step(19);  // 0.3 s: the background has faded in, the panel not yet grown
  EXPECT_NEAR(BackgroundAlpha(*popup), BasePopupView::kBackgroundAlpha, 1e-4);
  EXPECT_NEAR(PanelScale(*popup), 0.0f, 1e-4);
  f.Step(17);
  EXPECT_GT(PanelScale(*popup), 1.0f) << "out-back overshoots before it settles";
  f.Step(1);  // 0.6 s
  EXPECT_NEAR(PanelScale(*popup), 1.0f, 1e-4);

  int called = 0;
  popup->Hide([&] { ++called; }, 0.3f);
  f.Step(18);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(popup->Background()->ActiveSelf());
  f.Step(1);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(popup->Background()->ActiveSelf());
  EXPECT_NEAR(PanelScale(*popup), 0.0f, 1e-4);
  EXPECT_FALSE(popup->IsShown());
}

TEST(BasePopupView, AnimatesWhileGameTimeIsStopped) {
  ViewFixture f;
  auto* popup = MakePopup<BasePopupView>(*f.scene);
  f.Step();
  kit::Clock::Main().SetTimeScale(0);
  popup->Show();
  f.Step(38);
  EXPECT_NEAR(PanelScale(*popup), 1.0f, 1e-4);
}

struct ShopFixture : ViewFixture {
  testing::FakeAds ads;
  ItemShopPopup* popup = nullptr;
  std::unique_ptr<ItemShopPresenter> shop;
  ShopFixture() {
    popup = MakePopup<ItemShopPopup>(*scene);
    for (int i = 0; i < 4; ++i) popup->icons.push_back(popup->Panel()->CreateChild("Icon" + std::to_string(i)));
    shop = std::make_unique<ItemShopPresenter>(puzzle.installer.GetItemPresenter(), ads, puzzle.analytics, *popup);
    puzzle.installer.GetInputPhaseManager().ChangePhase(InputPhase::Playing);
    Step();
  }
  std::vector<bool> ActiveIcons() const {
    std::vector<bool> active;
    for (auto* icon : popup->icons) active.push_back(icon->ActiveSelf());
    return active;
  }
};

TEST(ItemShopPopup, UsingAnItemWithNoneLeftOpensTheShopForIt) {
  ShopFixture f;
  kit::PlayerPrefs::SetInt("ItemRemainCount_Change", 0);
  f.puzzle.installer.GetItemPresenter().Use(ItemType::Change);
  EXPECT_TRUE(f.popup->IsShown());
  EXPECT_EQ(f.ActiveIcons(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(f.puzzle.installer.GetInputPhaseManager().Phase(), InputPhase::Playing);
}

TEST(ItemShopPopup, WatchedVideoAddsOneAndAVideoNotShownAddsNothing) {
  struct Case {
    bool watch;
    int count;
  };
  for (Case c : {Case{true, 2}, Case{false, 1}}) {
    ShopFixture f;
    f.ads.watch = c.watch;
    f.puzzle.installer.GetItemPresenter().OpenItemShop(ItemType::Heart);
    f.Step(38);
    f.shop->ShowReward();
    EXPECT_EQ(f.puzzle.installer.GetItemPresenter().GetItemCount(ItemType::Heart), c.count);
    f.Step(19);
    EXPECT_FALSE(f.popup->IsShown()) << "closes either way";
  }
}

// A popup's ball shows its number in the board's ink: dark on a light
// colour (yellow, near white), white on a dark one.
TEST(PopupBalls, NumbersTakeTheInkOfTheirBallColour) {
  ViewFixture f;
  const kit::Color yellow = kit::Color::FromHex(0xF0E442), blue = kit::Color::FromHex(0x0072B2);
  const kit::Color dark = kit::Color::FromHex(0x1B2440), white{1, 1, 1, 1};
  kit::GameObject* texts = f.scene->CreateObject("Texts");
  auto* a = texts->AddComponent<kit::UiText>("", 40, white);
  auto* b = texts->AddComponent<kit::UiText>("", 40, white);
  auto* c = texts->AddComponent<kit::UiText>("", 40, white);

  auto* raise = MakePopup<LevelRaisePopup>(*f.scene);
  raise->newBallLevelText = a;
  raise->oldMinLevelText = b;
  LevelRaisePopupContent content;
  content.newBallColor = yellow;
  content.oldMinColor = blue;
  raise->SetLevels(content);
  EXPECT_EQ(a->style.color, dark);
  EXPECT_EQ(b->style.color, white);

  auto* big = MakePopup<BigBallPopup>(*f.scene);
  big->balLLevelText = c;
  big->SetBall(kit::Color::FromHex(0xE8E8E8), "1024");
  EXPECT_EQ(c->style.color, dark);
  EXPECT_EQ(c->text, "1024");
}

}  // namespace
}  // namespace zorbel
