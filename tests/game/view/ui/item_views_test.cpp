/*
 * Checks the item views by using items through the presenter, as the game's buttons would, and
 * watching what appears on the board and in the interface. Using or tapping acts at once, so
 * icons, forces and texts are checked before any Step, while movement is checked after a counted
 * number of frames. The shared fixture records the impact feedback and finds the icon effects
 * under its board object. The later tests cover the count badge, the painting of icons for the
 * window size and the score's pulse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/view/ui/base_item_view.h"
#include "game/view/ui/change_view.h"
#include "game/view/ui/fan_view.h"
#include "game/view/ui/hud_icon_art.h"
#include "game/view/ui/item_count_view.h"
#include "game/view/ui/item_icon_effect.h"
#include "game/view/ui/item_window_view.h"
#include "game/view/ui/score_view.h"
#include "kit/render/null_renderer.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "ui/disabled_style.h"
#include "ui/icon_image.h"
#include "ui/ui_builder.h"
#include "view_fixture.h"

namespace zorbel {
namespace {

using testing::ViewFixture;

struct ItemViewFixture : ViewFixture {
  std::vector<ImpactFeedback> impacts;
  kit::GameObject* board = nullptr;
  // Bound to the puzzle in the base class, which is built before the members here, so the
  // reference holds from the start.
  ItemPresenter& items = puzzle.installer.GetItemPresenter();

  ItemViewFixture() {
    board = scene->CreateObject("Board");
    puzzle.installer.GetInputPhaseManager().ChangePhase(InputPhase::Playing);
  }
  // The callback keeps a pointer to this fixture, so a view made with these values must not
  // outlive it.
  ItemViewDeps Deps() {
    return ItemViewDeps{items, puzzle.installer.GetBallViewProvider(), puzzle.installer.GetGameConfig(), *board,
                        [this](ImpactFeedback k) { impacts.push_back(k); }};
  }
  std::vector<ItemIconEffect*> Effects() const {
    std::vector<ItemIconEffect*> found;
    for (auto& child : board->Children()) {
      // An object marked destroyed can still be listed under the board, so it is left out. Without
      // this an icon that has ended would still be counted.
      if (auto* e = child->GetComponent<ItemIconEffect>(); e && !child->IsDestroyed()) found.push_back(e);
    }
    return found;
  }
};

TEST(ItemWindowView, SlidesInWithTheUsedItemAndOutWhenCancelledWhileTheHammerStillFalls) {
  ItemViewFixture f;
  auto& ball = f.AddBall(3, {1, 2, 0});
  kit::GameObject* window = f.scene->CreateObject("ItemWindow");
  window->Rect().anchoredPosition = {0, 170};
  auto* view = window->AddComponent<ItemWindowView>(f.items);
  // The names are found by item index, and the heart's is number 1. All four are needed to show
  // that only the used item's name is on.
  for (int i = 0; i < 4; ++i) view->names.push_back(window->CreateChild("Name" + std::to_string(i)));
  f.Step();
  // The window waits 1000 units from its authored place, at 170 - 1000 = -830, and takes the
  // authored 170 as the place to slide to.
  EXPECT_FLOAT_EQ(window->Rect().anchoredPosition.y, 170 - 1000);

  f.items.Use(ItemType::Heart);
  EXPECT_EQ(view->names[1]->ActiveSelf(), true);
  EXPECT_EQ(view->names[0]->ActiveSelf() || view->names[2]->ActiveSelf() || view->names[3]->ActiveSelf(), false);
  f.Step(18);
  EXPECT_NEAR(window->Rect().anchoredPosition.y, 170, 1e-3);

  f.items.TapEnd(ball.uuid);
  f.Step(10);
  // Cancels ten frames after the tap, while the heart's effect is under way. Only the window
  // reacts: the ball still goes from level 3 to 4, because a tap that has been accepted is not
  // taken back.
  f.items.Cancel();
  f.Step(18);
  EXPECT_NEAR(window->Rect().anchoredPosition.y, 170 - 1000, 1e-3);
  f.Step(40);
  EXPECT_EQ(ball.level, 4) << "the heart's effect runs to its end";
}

TEST(BaseItemView, HammerIconPopsInFrontOfTheBallAndGoesAway) {
  ItemViewFixture f;
  auto& ball = f.AddBall(3, {1, 2, 0});
  f.scene->CreateObject("Views")->AddComponent<BaseItemView>(f.Deps(), ItemType::Hammer);
  f.Step();
  f.items.Use(ItemType::Hammer);
  f.items.TapEnd(ball.uuid);
  ASSERT_EQ(f.Effects().size(), 1u);
  ItemIconEffect* effect = f.Effects()[0];
  // The icon stands half a unit nearer the camera than the ball, at z = 0 - 0.5, so that the ball
  // does not cover it.
  EXPECT_EQ(effect->gameObject().transform.localPosition, (kit::Vec3{1, 2, -0.5f}));
  EXPECT_EQ(f.impacts, std::vector<ImpactFeedback>{ImpactFeedback::Light});
  f.Step(30);
  EXPECT_NEAR(effect->Opacity(), 1.0f, 1e-4) << "fades only in the second half";
  EXPECT_NEAR(effect->gameObject().transform.localScale.x, 1.0f, 0.2f);
  // 30 + 31 = 61 frames, one past the icon's 60. The icon is gone and the ball is removed by the
  // same moment.
  f.Step(31);
  EXPECT_TRUE(f.Effects().empty());
  EXPECT_TRUE(ball.removed);
}

TEST(BaseItemView, OtherItemsAndUnknownBallsShowNothing) {
  ItemViewFixture f;
  auto& ball = f.AddBall(3, {});
  f.scene->CreateObject("Views")->AddComponent<BaseItemView>(f.Deps(), ItemType::Hammer);
  f.Step();
  // The view was made for the hammer, so a heart used on a valid ball must give neither an icon
  // nor a tap of feedback.
  f.items.Use(ItemType::Heart);
  f.items.TapEnd(ball.uuid);
  EXPECT_TRUE(f.Effects().empty());
  EXPECT_TRUE(f.impacts.empty());
}

// Compares by component with a small tolerance, since a position reached through tweens need not
// match the target to the last bit.
void ExpectNear(kit::Vec3 actual, kit::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST(ChangeView, SwapsTheTwoBallsAndLandsWithAMediumTap) {
  ItemViewFixture f;
  // The two balls differ in depth as well, so the final check shows that z is swapped along with x
  // and y.
  auto& a = f.AddBall(3, {-1, 0, 0.2f});
  auto& b = f.AddBall(5, {2, 3, 0});
  f.scene->CreateObject("Views")->AddComponent<ChangeView>(f.Deps());
  f.Step();
  f.items.Use(ItemType::Change);
  f.items.TapEnd(a.uuid);
  f.items.TapEnd(a.uuid);  // the same ball again: still one chosen
  EXPECT_TRUE(f.Effects().empty());
  f.items.TapEnd(b.uuid);
  ASSERT_EQ(f.Effects().size(), 1u);
  // Halfway between the balls and half a unit in front: x = (-1 + 2) / 2 = 0.5, y = (0 + 3) / 2 =
  // 1.5, z = (0.2 + 0) / 2 - 0.5 = -0.4.
  EXPECT_EQ(f.Effects()[0]->gameObject().transform.localPosition, (kit::Vec3{0.5f, 1.5f, -0.4f}));
  f.Step(60 + 18 + 18);  // icon time, forward, half the swap wait
  // The ball is already over the other's place but still at the front depth, so the swap happens
  // in front of the board before either ball goes back in.
  EXPECT_NEAR(a.object->transform.localPosition.x, 2, 1e-3);
  EXPECT_NEAR(a.object->transform.localPosition.z, ChangeView::kFrontDepth, 1e-3);
  f.Step(12 + 24);
  ExpectNear(a.object->transform.localPosition, {2, 3, 0});
  ExpectNear(b.object->transform.localPosition, {-1, 0, 0.2f});
  EXPECT_EQ(f.impacts, (std::vector<ImpactFeedback>{ImpactFeedback::Light, ImpactFeedback::Midium}));
  // 96 + 36 + 20 = 152 frames since the second tap, just past the 150 that make 2.5 s.
  f.Step(20);  // the item time ends 2.5 s after the second tap
  EXPECT_EQ(f.items.GetItemCount(ItemType::Change), 0);
}

// Balls swapped between far corners are seen inside the box all the way:
// in front of the board they keep their place on the screen, and the ease's
// overshoot stops at the walls.
TEST(ChangeView, SwappedBallsAreSeenInsideTheBoxThroughoutTheSwap) {
  ItemViewFixture f;
  BoardLayout layout;
  kit::Camera camera;
  camera.position = {0, 0.3f, -22};
  camera.target = {0, 0.3f, 0};
  const kit::Vec2 viewport{540, 960};
  const float r = layout.ballRadius;
  auto& a = f.AddBall(3, {layout.Left() + r, layout.floorY + r, 0});
  auto& b = f.AddBall(5, {layout.Right() - r, layout.floorY + 4 * r, 0});
  ItemViewDeps deps = f.Deps();
  // Deps leaves the camera and the layout unset, and the swap then uses plain positions, as in the
  // test above. Given both, the view can correct for perspective and hold the balls within the
  // walls.
  deps.cameraPosition = [&camera] { return camera.position; };
  deps.layout = &layout;
  f.scene->CreateObject("Views")->AddComponent<ChangeView>(deps);
  f.Step();
  f.items.Use(ItemType::Change);
  f.items.TapEnd(a.uuid);
  f.items.TapEnd(b.uuid);
  // Screen y runs downwards, so the lid gives the low corner and the floor the high one. Both are
  // drawn in by a radius, because it is the balls' centres that are compared.
  kit::Vec2 low = camera.WorldToScreen({layout.Left() + r, layout.lidY - r, 0}, viewport);
  kit::Vec2 high = camera.WorldToScreen({layout.Right() - r, layout.floorY + r, 0}, viewport);
  float widest = 0;
  // 150 frames are the 2.5 s of the item's time, so the whole swap is watched, the overshoot
  // included.
  for (int frame = 0; frame < 150; ++frame) {
    f.Step();
    for (auto* ball : {&a, &b}) {
      kit::Vec2 seen = camera.WorldToScreen(ball->object->transform.localPosition, viewport);
      EXPECT_GE(seen.x, low.x - 0.5f) << "frame " << frame;
      EXPECT_LE(seen.x, high.x + 0.5f) << "frame " << frame;
      EXPECT_LE(seen.y, high.y + 0.5f) << "frame " << frame;
      // Only updated while a ball is within 0.01 of the front depth. It stays 0 if no ball gets
      // there, and the check after the loop then fails instead of passing on balls that never
      // moved forward.
      widest = std::max(widest, std::abs(ball->object->transform.localPosition.z - ChangeView::kFrontDepth) < 0.01f
                                    ? std::abs(seen.x - viewport.x / 2)
                                    : widest);
    }
  }
  EXPECT_GT(widest, 0) << "the balls did come forward";
  ExpectNear(a.object->transform.localPosition, {layout.Right() - r, layout.floorY + 4 * r, 0});
  ExpectNear(b.object->transform.localPosition, {layout.Left() + r, layout.floorY + r, 0});
}

TEST(FanView, EveryBallIsBlownUpwardsWithinFortyFiveDegrees) {
  ItemViewFixture f;
  std::vector<testing::ForceBallView*> balls;
  for (int i = 0; i < 5; ++i) balls.push_back(&f.AddBall(1, {float(i), 0, 0}));
  kit::GameObject* fan = f.scene->CreateObject("FanObject");
  const GameConfig& config = f.puzzle.installer.GetGameConfig();
  f.scene->CreateObject("Fan")->AddComponent<FanView>(f.items, f.puzzle.installer.GetBallViewProvider(), config,
                                                      f.puzzle.random, fan);
  f.Step();
  EXPECT_FALSE(fan->ActiveSelf());
  f.items.Use(ItemType::Fan);
  EXPECT_TRUE(fan->ActiveSelf());
  for (auto* ball : balls) {
    // Exactly one impulse for a ball, given inside Use before any frame has run.
    ASSERT_EQ(ball->forces.size(), 1u);
    kit::Vec3 v = ball->forces[0];
    float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    EXPECT_GE(length, config.FanPowerMin - 1e-3);
    EXPECT_LE(length, config.FanPowerMax + 1e-3);
    // Within 45 degrees of straight up means that y is at least length * cos(45°). A force of
    // length 10 needs y of 7.07 or more.
    EXPECT_GE(v.y, length * std::cos(std::numbers::pi_v<float> / 4) - 1e-3);
  }
  f.Step(120);
  EXPECT_FALSE(fan->ActiveSelf());
  // The count is still the initial 1 after the fan has run its time, whereas the change item above
  // went down to 0.
  EXPECT_EQ(f.items.GetItemCount(ItemType::Fan), 1) << "the fan is free";
}

TEST(FanView, DirectionIsNormalisedAndTiltedByPhi) {
  kit::Vec3 up = FanView::Direction(1.0f, 0.0f);
  EXPECT_NEAR(up.y, 1.0f, 1e-6);
  EXPECT_NEAR(up.x, 0.0f, 1e-6);
  kit::Vec3 tilted = FanView::Direction(0.0f, std::numbers::pi_v<float> / 4);
  // At 45 degrees x and y are equal, and a length of 1 makes each of them sqrt(0.5), about 0.707.
  EXPECT_NEAR(tilted.x, std::sqrt(0.5f), 1e-5);
  EXPECT_NEAR(tilted.y, std::sqrt(0.5f), 1e-5);
}

TEST(ItemCountView, ShowsTheCountAndFollowsItsOwnItemOnly) {
  ItemViewFixture f;
  kit::GameObject* obj = f.scene->CreateObject("Count");
  auto* text = obj->AddComponent<kit::UiText>();
  obj->AddComponent<ItemCountView>(f.items, ItemType::Heart, *text);
  f.Step();
  EXPECT_EQ(text->text, "1");
  f.items.Add(ItemType::Heart, 2);
  // No Step in between: the text follows the presenter's change at once and does not wait for a
  // frame.
  EXPECT_EQ(text->text, "3");
  f.items.Add(ItemType::Hammer, 5);
  EXPECT_EQ(text->text, "3");
}

// An item button as the bottom band builds it: the disc with its icon and
// name, the count badge and the shop button inside it.
TEST(ItemCountView, WithNoneLeftTheItemButtonLooksDisabledUntilOneIsAddedAndTheShopButtonNever) {
  ItemViewFixture f;
  kit::GameObject* bar = f.scene->CreateObject("Bar");
  ui::ButtonParts item = ui::MakeButton(*bar, "HeartButton", {}, "ハート", 30, ui::Hex(0xF07AA8), ui::Hex(0xFFFFFF));
  auto* icon = item.object->CreateChild("Icon")->AddComponent<ui::IconImage>(PaintHeartIcon);
  kit::GameObject* badge = ui::MakePanel(*item.object, "CountBadge", {}, ui::Hex(ui::palette::kPanel), 38);
  kit::UiText* count = ui::MakeText(*badge, "HeartCount", {}, "", 44, ui::Hex(ui::palette::kInk));
  ui::ButtonParts shop =
      ui::MakeButton(*item.object, "HeartShopButton", {}, "+", 56, ui::Hex(ui::palette::kAccent), ui::Hex(0xFFFFFF));
  // The item button is passed as the last argument, which the test above leaves out. It is the
  // object the view greys when the count reaches zero.
  badge->AddComponent<ItemCountView>(f.items, ItemType::Heart, *count, item.object);
  // Kept before the first Step, so that the colours after restoring can be compared with the
  // untouched ones.
  const kit::Color face = item.image->color, ink = count->style.color, shopFace = shop.image->color;

  f.Step();
  EXPECT_FALSE(item.button->looksDisabled) << "one left";
  f.items.Add(ItemType::Heart, -1);
  EXPECT_EQ(count->text, "0");
  EXPECT_TRUE(item.button->looksDisabled);
  EXPECT_TRUE(item.button->interactable) << "a tap still opens the shop";
  EXPECT_EQ(item.image->color, ui::DisabledFaceColor());
  EXPECT_EQ(count->style.color, ui::DisabledColor(ink));
  EXPECT_EQ(icon->color, ui::DisabledColor(kit::Color{1, 1, 1, 1}));
  // Ink and panel are both greyed, so the check makes sure that the ink stays darker than the
  // panel behind it.
  EXPECT_LT(ui::DisabledColor(ink).r, ui::DisabledColor(ui::Hex(ui::palette::kPanel)).r) << "the count still reads";
  // The shop button is a child of the item button, so greying everything below the item would
  // reach it too. It has to be left out, as it is the way to get more.
  EXPECT_FALSE(shop.button->looksDisabled);
  EXPECT_EQ(shop.image->color, shopFace);

  // Greying twice would take the already grey colours as the originals, and the restore below
  // would then bring back grey.
  f.items.Add(ItemType::Heart, 0);  // the count told again: greyed once, not twice
  EXPECT_EQ(item.image->color, ui::DisabledFaceColor());
  f.items.Add(ItemType::Heart, 1);
  EXPECT_FALSE(item.button->looksDisabled);
  EXPECT_EQ(item.image->color, face);
  EXPECT_EQ(count->style.color, ink);
  EXPECT_EQ(icon->color, (kit::Color{1, 1, 1, 1}));
}

// Icons are painted for the window they are drawn in: sharp on a large
// phone, not repainted for the small shrink of a press.
TEST(IconImage, PaintsAtItsSizeInWindowPixelsAndKeepsTheTextureThroughAPress) {
  ItemViewFixture f;
  kit::NullRenderer renderer;
  auto* icon = f.scene->CreateObject("Icon")->AddComponent<ui::IconImage>(PaintSettingsIcon);
  renderer.SetUiScale(2400.0f / 1920.0f);
  icon->Draw(renderer, {0, 0, 118, 118}, 1.0f);
  // 118 * 1.25 = 147.5 window pixels, rounded up to 148.
  EXPECT_EQ(icon->TexturePixels(), 148);
  EXPECT_EQ(renderer.TextureSize(1), (kit::Vec2{148, 148}));
  // The pressed size would need only 118 * 0.94 * 1.25, about 139 pixels, yet the texture of 148
  // is kept. Repainting for so small a change would cost a new texture on a press.
  icon->Draw(renderer, {0, 0, 118 * 0.94f, 118 * 0.94f}, 1.0f);
  EXPECT_EQ(icon->TexturePixels(), 148) << "pressed";
  renderer.SetUiScale(0.5f);
  // Here 118 * 0.5 = 59, far enough from 148 to be worth painting again, and the old texture must
  // then be released.
  icon->Draw(renderer, {0, 0, 118, 118}, 1.0f);
  EXPECT_EQ(icon->TexturePixels(), 59) << "a small window";
  EXPECT_EQ(renderer.TextureSize(1), kit::Vec2{}) << "the first texture was given back";
}

TEST(ScoreView, ShowsTheStoredScoreAndPulsesOnEachGain) {
  ItemViewFixture f;
  // Written before Score is constructed, because the stored value has to be there when the score
  // is first read.
  kit::PlayerPrefs::SetInt("GameScore", 120);
  Score score;
  kit::GameObject* obj = f.scene->CreateObject("Score");
  auto* text = obj->AddComponent<kit::UiText>();
  obj->AddComponent<ScoreView>(score, *text);
  f.Step();
  EXPECT_EQ(text->text, "120");
  EXPECT_FLOAT_EQ(obj->transform.localScale.x, 1.0f);
  score.Add(14);
  EXPECT_EQ(text->text, "134");
  // Six frames up to the peak and six back down. Checking at both ends shows that the scale
  // returns to 1 and does not stay enlarged.
  f.Step(6);
  EXPECT_NEAR(obj->transform.localScale.x, ScoreView::kPulseScale, 1e-3);
  f.Step(6);
  EXPECT_NEAR(obj->transform.localScale.x, 1.0f, 1e-3);
}

}  // namespace
}  // namespace zorbel
