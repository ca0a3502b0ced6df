/*
 * Runs popups in a real scene and checks their animation, the item shop and the look of the balls
 * they show. A helper builds each popup on its own canvas, and the tests then step frames to move
 * its tweens, so frame counts stand for time at 60 frames a second. The shop tests go through the
 * item presenter and a fake advert service to the popup. The last test draws popup marks into a
 * recording renderer and compares them, scaled, with the panels of board balls of the same level.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../ui/view_fixture.h"
#include "game/model/bigball/big_ball_popup_presenter.h"
#include "game/model/item/item_shop_presenter.h"
#include "game/model/score/level_range_raise_trigger.h"
#include "game/view/board/ball_view.h"
#include "game/view/popup/ball_mark_image.h"
#include "game/view/popup/big_ball_popup.h"
#include "game/view/popup/item_shop_popup.h"
#include "game/view/popup/level_raise_popup.h"
#include "kit/log/log.h"
#include "kit/render/renderer.h"
#include "kit/render3d/world_label.h"
#include "kit/render3d/world_panels.h"
#include "kit/ui/ui_element.h"
#include "kit/ui/ui_text.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

using testing::ViewFixture;

// Builds the shell, adds the popup to its root and hands over the background and panel before any
// frame runs, because showing and hiding work on those two parts. The returned pointer does not
// own the popup; it belongs to the scene's object.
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
  // The popup hides itself on its first frame, so a test that checks the hidden state has to step
  // once before it.
  f.Step();
  EXPECT_FALSE(popup->Background()->ActiveSelf());
  EXPECT_FALSE(popup->IsShown());

  // A tween starts on the frame after it is made: the fade ends one frame late.
  popup->Show();
  EXPECT_TRUE(popup->Background()->ActiveSelf());
  // 0.3 s is 18 frames, and the late start makes it 19. The panel starts growing only when the
  // fade is over, so its scale is still 0.
  f.Step(19);  // 0.3 s: the background has faded in, the panel not yet grown
  EXPECT_NEAR(BackgroundAlpha(*popup), BasePopupView::kBackgroundAlpha, 1e-4);
  EXPECT_NEAR(PanelScale(*popup), 0.0f, 1e-4);
  // This is frame 36, one before the end of the growth, where the curve is still above its final
  // value of 1.
  f.Step(17);
  EXPECT_GT(PanelScale(*popup), 1.0f) << "out-back overshoots before it settles";
  // Frame 37 is the 36 frames of 0.6 s plus the one of the late start.
  f.Step(1);  // 0.6 s
  EXPECT_NEAR(PanelScale(*popup), 1.0f, 1e-4);

  int called = 0;
  popup->Hide([&] { ++called; }, 0.3f);
  // Hiding takes 18 frames plus one as well. Until the last of them the callback must not run and
  // the background must stay active; then both change on the same frame.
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
  // With the time scale at 0 a tween on game time would never move. 38 frames cover the 37 that
  // showing needs.
  kit::Clock::Main().SetTimeScale(0);
  popup->Show();
  f.Step(38);
  EXPECT_NEAR(PanelScale(*popup), 1.0f, 1e-4);
}

// The popup is a plain pointer because the scene owns it, and the presenter is a unique_ptr
// because it can be made only once the popup exists. As a member of the derived struct the
// presenter is destroyed before the scene in the base.
struct ShopFixture : ViewFixture {
  testing::FakeAds ads;
  ItemShopPopup* popup = nullptr;
  std::unique_ptr<ItemShopPresenter> shop;
  ShopFixture() {
    popup = MakePopup<ItemShopPopup>(*scene);
    // The icons are created in item order: index 2 is the one expected to light up for Change.
    for (int i = 0; i < 4; ++i) popup->icons.push_back(popup->Panel()->CreateChild("Icon" + std::to_string(i)));
    shop = std::make_unique<ItemShopPresenter>(puzzle.installer.GetItemPresenter(), ads, puzzle.analytics, *popup);
    // Item use is tried from the Playing phase, and the test below expects that same phase
    // afterwards.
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
  // Written after the fixture is built and still seen by Use, which then opens the shop instead of
  // starting the item.
  kit::PlayerPrefs::SetInt("ItemRemainCount_Change", 0);
  f.puzzle.installer.GetItemPresenter().Use(ItemType::Change);
  EXPECT_TRUE(f.popup->IsShown());
  EXPECT_EQ(f.ActiveIcons(), (std::vector<bool>{false, false, true, false}));
  // Opening the shop must not leave the input waiting for a tap on a ball.
  EXPECT_EQ(f.puzzle.installer.GetInputPhaseManager().Phase(), InputPhase::Playing);
}

// A watched video adds one and closes the shop; with no video ready the
// shop stays open, says so, and adds nothing; opened again, the word is gone.
TEST(ItemShopPopup, WatchedVideoAddsOneAndAVideoNotShownAddsNothing) {
  struct Case {
    bool ready;
    // The heart count starts at 1, so 2 means one was added and 1 means nothing was.
    int count;
  };
  for (Case c : {Case{true, 2}, Case{false, 1}}) {
    ShopFixture f;
    f.popup->offerObj = f.popup->Panel()->CreateChild("Offer");
    f.popup->noAdvertObj = f.popup->Panel()->CreateChild("NoAdvert");
    f.ads.ready = c.ready;
    f.puzzle.installer.GetItemPresenter().OpenItemShop(ItemType::Heart);
    // Lets the opening animation finish (37 frames) before the video is asked for.
    f.Step(38);
    EXPECT_FALSE(f.popup->noAdvertObj->ActiveSelf());
    f.shop->ShowReward();
    EXPECT_EQ(f.puzzle.installer.GetItemPresenter().GetItemCount(ItemType::Heart), c.count);
    // 19 frames are a whole hide animation, so a shop still shown after them is one that was never
    // told to close.
    f.Step(19);
    EXPECT_EQ(f.popup->IsShown(), !c.ready);
    // The notice takes the place of the offer: exactly one of the two is active in either case.
    EXPECT_EQ(f.popup->noAdvertObj->ActiveSelf(), !c.ready);
    EXPECT_EQ(f.popup->offerObj->ActiveSelf(), c.ready);
    if (c.ready) continue;
    // Only the case without a video goes on, since its notice is the one that has to be gone when
    // the shop opens again.
    f.shop->Close();
    f.Step(19);
    f.puzzle.installer.GetItemPresenter().OpenItemShop(ItemType::Heart);
    EXPECT_FALSE(f.popup->noAdvertObj->ActiveSelf());
  }
}

// A popup's ball shows its number in the board's ink: dark on a light
// colour (yellow, near white), white on a dark one.
TEST(PopupBalls, NumbersTakeTheInkOfTheirBallColour) {
  ViewFixture f;
  const kit::Color yellow = kit::Color::FromHex(0xF0E442), blue = kit::Color::FromHex(0x0072B2);
  const kit::Color dark = kit::Color::FromHex(0x1B2440), white{1, 1, 1, 1};
  kit::GameObject* texts = f.scene->CreateObject("Texts");
  // The texts start white, so a dark result can only come from the popup setting it.
  auto* a = texts->AddComponent<kit::UiText>("", 40, white);
  auto* b = texts->AddComponent<kit::UiText>("", 40, white);
  auto* c = texts->AddComponent<kit::UiText>("", 40, white);

  auto* raise = MakePopup<LevelRaisePopup>(*f.scene);
  // The mark images are left unassigned here, so SetLevels and SetBall also have to work without
  // them.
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
  big->SetBall(kit::Color::FromHex(0xE8E8E8), BallMark::None, "1024");
  EXPECT_EQ(c->style.color, dark);
  EXPECT_EQ(c->text, "1024");
}

// Keeps every panel drawn; draws nothing.
class PanelRecorder : public kit::Renderer {
 public:
  // Holds the arguments of one DrawPanel call, so that position, size, corner, fill and outline
  // can each be compared later.
  struct Drawn {
    kit::Rect rect;
    float corner;
    kit::Color fill;
    std::optional<kit::Outline> outline;
  };
  std::vector<Drawn> panels;
  void DrawPanel(kit::Rect rect, float corner, kit::Color fill, std::optional<kit::Outline> outline) override {
    panels.push_back({rect, corner, fill, outline});
  }

  // The remaining calls do nothing and hand out no texture, so a mark made of anything but panels
  // would leave no trace in the list.
  void BeginFrame(kit::Color) override {}
  void EndFrame() override {}
  kit::Vec2 ViewportSize() const override { return {1080, 1920}; }
  void DrawSphere(kit::Vec3, float, kit::Color, float) override {}
  void DrawPolyline(std::span<const kit::Vec3>, float, kit::Color) override {}
  void DrawParticles(std::span<const kit::Particle>) override {}
  void BeginUi() override {}
  void DrawImage(kit::Rect, kit::TextureId, kit::Color, float) override {}
  void DrawText(std::string_view, kit::Vec2, const kit::TextStyle&) override {}
  kit::Vec2 MeasureText(std::string_view, const kit::TextStyle&) override { return {}; }
  kit::TextureId LoadTexture(const std::string&) override { return kit::kNoTexture; }
  kit::TextureId CreateTexture(int, int, std::span<const std::uint8_t>) override { return kit::kNoTexture; }
  void DestroyTexture(kit::TextureId) override {}
  kit::Vec2 TextureSize(kit::TextureId) const override { return {}; }
  bool Screenshot(const std::string&) override { return false; }
  const kit::FrameStats& LastFrameStats() const override { return stats_; }

 private:
  kit::FrameStats stats_;
};

// Fills a place in the ball view's services; segments play no part in how a mark looks.
struct NoSegments : IFirstSessionSegmetnsManager {
  void SetSegmentsWithChecks(int) override {}
};

// The balls of the level-raise popup (from the raise's own content) and of
// the big-ball popup (shown by its presenter) wear the mark a board ball of
// their level wears, drawn in the same shapes at the popup ball's size; in
// the standard look they wear none, as the board's balls do.
TEST(PopupBalls, WearTheBoardsMarkOfTheirLevelInTheColourBlindLookOnly) {
  for (bool colorBlind : {true, false}) {
    SCOPED_TRACE(colorBlind ? "colour-blind look" : "standard look");
    // Declared before the fixture so that it is already capturing when the fixture's setup logs.
    kit::log::ScopedCapture missingAssets;  // the fixture's assets folder is empty: built-in colours and numbers
    ViewFixture f;
    ZorbelInstaller& in = f.puzzle.installer;
    // The look is set before any ball or popup content is made, so the board and the popups read
    // the same setting.
    in.GetColorBlindSetting().Set(colorBlind);
    const BallMaterial& material = in.GetBallMaterial();

    // A board ball as the ball factory makes it (its number and its mark).
    constexpr float kBoardLabelWidth = 85.0f;
    // Turns the label width back into a ball radius, the unit the scale factor below needs.
    const float boardRadius = kBoardLabelWidth / BallView::kLabelWidthPerRadius;
    BoardFeedback feedback;
    NoSegments segments;
    BallViewServices services{material,
                              in.GetBallDisplayNumber(),
                              in.GetGameConfig(),
                              f.puzzle.mission,
                              in.GetScore(),
                              segments,
                              feedback,
                              kit::SceneManager::Main(),
                              *f.scene->CreateObject("Effects"),
                              kBoardLabelWidth};
    // The label and the panels are added before the view, which puts its number and its mark into
    // them. Init then gives the ball its level.
    auto boardBall = [&](int level) {
      kit::GameObject* obj = f.scene->CreateObject("Ball");
      obj->AddComponent<kit::WorldLabel>();
      obj->AddComponent<kit::WorldPanels>();
      auto* view = obj->AddComponent<BallView>(in.MakeBallPresenter(), services);
      view->Init(level);
      return view;
    };
    auto markImage = [&](BasePopupView& popup) {
      kit::GameObject* obj = popup.Panel()->CreateChild("Mark");
      // The image fills its parent; the test passes its own rectangle to Draw, so this size does
      // not enter the comparison.
      obj->Rect() = kit::RectTransform::Fill();
      return obj->AddComponent<BallMarkImage>();
    };

    auto* raise = MakePopup<LevelRaisePopup>(*f.scene);
    raise->newBallMark = markImage(*raise);
    raise->oldMinMark = markImage(*raise);
    raise->newMinMark = markImage(*raise);
    // The levels are given directly as new ball, old minimum and new minimum, so no merge or raise
    // has to happen first.
    raise->SetLevels(LevelRangeRaiseTrigger::MakeContent(in.GetBallDisplayNumber(), material, 13, 11, 12));
    auto* big = MakePopup<BigBallPopup>(*f.scene);
    big->ballMark = markImage(*big);
    testing::FakeAds ads;
    BigBallPopupPresenter bigBall{BigBallPopupDeps{
        BigBallSettings{}, in.GetBallLevel(), in.GetBallLevelPresenter(), in.GetBallDisplayNumber(), material,
        in.GetItemPresenter(), f.puzzle.random, ads, ads, ads, f.puzzle.analytics, *big, in.Routines()}};
    // Goes through the presenter, so the test also covers that the presenter passes the right mark
    // to the popup.
    bigBall.ShowPopup(14);

    struct Shown {
      BallMarkImage* image;
      int level;
    };
    // Levels 11 to 14 carry four different marks in the colour-blind look.
    for (Shown shown : {Shown{raise->newBallMark, 13}, Shown{raise->oldMinMark, 11}, Shown{raise->newMinMark, 12},
                        Shown{big->ballMark, 14}}) {
      SCOPED_TRACE("level " + std::to_string(shown.level));
      BallView* board = boardBall(shown.level);
      // Checks the board ball first: if it wore no mark in the colour-blind look, two missing
      // marks would compare as equal below.
      EXPECT_EQ(board->Mark() != BallMark::None, colorBlind);
      EXPECT_EQ(shown.image->Mark(), board->Mark());

      const std::vector<kit::WorldPanels::Panel>& expected =
          board->gameObject().GetComponent<kit::WorldPanels>()->panels;
      // The rectangle lies away from the origin, so a mark drawn without regard to its position
      // would fail. Its half width of 150 divided by the board radius is the scale for every
      // length.
      const kit::Rect popupBall{40, 60, 300, 300};
      const float k = popupBall.w / 2 / boardRadius;
      PanelRecorder drawn;
      shown.image->Draw(drawn, popupBall, 1.0f);
      // An assertion, because the loop uses one index for both lists and must not run past the
      // shorter one.
      ASSERT_EQ(drawn.panels.size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i) {
        const kit::WorldPanels::Panel& e = expected[i];
        const PanelRecorder::Drawn& d = drawn.panels[i];
        // A drawn rectangle is given by its corner and a world panel by the offset of its centre
        // from the ball, so the centres are compared.
        EXPECT_NEAR(d.rect.x + d.rect.w / 2, popupBall.Center().x + e.offset.x * k, 1e-3f);
        EXPECT_NEAR(d.rect.y + d.rect.h / 2, popupBall.Center().y + e.offset.y * k, 1e-3f);
        EXPECT_NEAR(d.rect.w, e.size.x * k, 1e-3f);
        EXPECT_NEAR(d.rect.h, e.size.y * k, 1e-3f);
        EXPECT_NEAR(d.corner, e.cornerRadius * k, 1e-3f);
        EXPECT_EQ(d.fill, e.fill);
        // Both must agree on having an outline before either is dereferenced; without one there is
        // nothing further to compare.
        ASSERT_EQ(d.outline.has_value(), e.outline.has_value());
        if (!e.outline) continue;
        EXPECT_EQ(d.outline->color, e.outline->color);
        EXPECT_NEAR(d.outline->width, e.outline->width * k, 1e-3f);
      }
    }
  }
}

}  // namespace
}  // namespace zorbel
