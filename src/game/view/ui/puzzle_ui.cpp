/*
 * Builds the puzzle scene's interface in code: the score panel, item buttons, item window,
 * settings and popups, each wired to the game's presenters. BuildPuzzleUi makes one host object
 * whose PuzzleUiRoot owns the presenters that drive the popups. Those presenters take their popups
 * by reference, so the popups are built first, and the popup buttons capture the root and look the
 * presenter up when pressed. Callbacks and views hold on to objects named by the context, so these
 * have to outlive the interface.
 */
#include "game/view/ui/puzzle_ui.h"

#include <array>
#include <memory>

#include "game/model/bigball/big_ball_popup_presenter.h"
#include "game/model/item/item_shop_presenter.h"
#include "game/model/score/level_range_raise_trigger.h"
#include "game/model/mission/make_ball_mission_trigger.h"
#include "game/model/score/max_level_event_trigger.h"
#include "game/provisional/provisional_mission.h"
#include "game/view/popup/ball_mark_image.h"
#include "game/view/popup/big_ball_popup.h"
#include "game/view/popup/color_blind_button.h"
#include "ui/config_popup_view.h"
#include "game/view/popup/item_shop_popup.h"
#include "game/view/popup/level_raise_popup.h"
#include "game/view/popup/max_ball_popup.h"
#include "game/view/sound/bgm_button.h"
#include "game/view/sound/se_button.h"
#include "game/view/sound/sound_manager.h"
#include "game/view/sound/taptic_manager.h"
#include "game/view/sound/vibe_button.h"
#include "game/view/ui/base_item_view.h"
#include "game/view/ui/change_view.h"
#include "game/view/ui/fan_view.h"
#include "game/view/ui/hud_icon_art.h"
#include "game/view/ui/item_buttons.h"
#include "game/view/ui/item_count_view.h"
#include "game/view/popup/item_icon.h"
#include "game/view/ui/item_window_view.h"
#include "game/view/ui/puzzle_effects_ui.h"
#include "game/view/ui/score_view.h"
#include "kit/log/log.h"
#include "kit/render3d/renderers.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "shared/ads/rewarded_video_offer.h"
#include "ui/callback_button.h"
#include "ui/icon_image.h"
#include "ui/scale_to_fit.h"
#include "ui/ui_builder.h"
#include "ui/layers.h"

namespace zorbel {
namespace {

using kit::RectTransform;
using kit::Vec2;

// An item's index here has to equal its ItemType value, because lists filled in this order are
// looked up by that value (see ItemWindowView). The order is also that of the buttons from left to
// right.
constexpr std::array<ItemType, 4> kItems = {ItemType::Hammer, ItemType::Heart, ItemType::Change, ItemType::Fan};
constexpr int kPopupCanvasOrder = ui::Order(ui::Layer::Popups);
// The item window covers the top band while an item is in use: the score,
// the point tab with its badge and balance, and the mission banner, which
// would otherwise hide the cancel button; the popups and the loading popup
// stay above it.
constexpr int kItemWindowCanvasOrder = ui::Order(ui::Layer::ItemWindow);
// How much of an item disc's width its picture takes.
constexpr float kDiscIconShare = 0.62f;

using ui::Hex;

// The presenters and the stand-in services of the interface. They end in
// OnDestroy, while the object's routines (the big-ball popup's) still exist.
class PuzzleUiRoot : public kit::Component {
 public:
  // Kept as members so that the references ResolveServices hands out to them last as long as the
  // presenters that use them.
  ProvisionalAdvanceMissionPresenter provisionalMissionPresenter;
  ProvisionalMissionProgressDataRegisterController provisionalProgressData;

  // The presenters stay null until BuildPresenters, the last step of BuildPuzzleUi, has run; the
  // popup buttons dereference them without a test.
  std::unique_ptr<ItemShopPresenter> itemShop;
  std::unique_ptr<LevelRangeRaiseTrigger> levelRaise;
  std::unique_ptr<MaxLevelEventTrigger> maxLevelEvent;
  std::unique_ptr<BigBallPopupPresenter> bigBall;
  std::unique_ptr<MakeBallMissionTrigger> makeBall;
  kit::SubscriptionBag sounds;

  // The presenters go in the reverse of the order in which BuildPresenters made them, after the
  // sound subscription is cut. The provisional services above are still alive at this point, so a
  // presenter that refers to one can end normally.
  void OnDestroy() override {
    sounds.Clear();
    makeBall.reset();
    bigBall.reset();
    maxLevelEvent.reset();
    levelRaise.reset();
    itemShop.reset();
  }
};

// The services as plain references: once this is filled, the builders no longer need to ask which
// of them were supplied.
struct Services {
  IAdManager& ads;
  IAdUtil& adUtil;
  ITrapAdManager& traps;
  IAdvanceMissionPresenter& missionPresenter;
  IMissionProgressDataRegisterController& progressData;
};

// The two mission services are optional and are settled separately: a context that brings only a
// mission presenter still gets the provisional progress data.
Services ResolveServices(PuzzleUiContext& c, PuzzleUiRoot& root) {
  return Services{*c.adManager, *c.adUtil, *c.trapAdManager,
                  c.missionPresenter ? *c.missionPresenter : root.provisionalMissionPresenter,
                  c.missionProgressData ? *c.missionProgressData : root.provisionalProgressData};
}

kit::GameObject* MakeCanvas(kit::Scene& scene, const std::string& name, int order) {
  kit::GameObject* obj = scene.CreateObject(name);
  obj->AddComponent<kit::Canvas>()->sortingOrder = order;
  return obj;
}

// An icon of our own art on `parent`, centred, `size` canvas units square.
ui::IconImage* AddIcon(kit::GameObject& parent, IconPainter paint, kit::Vec2 offset, float size) {
  kit::GameObject* obj = parent.CreateChild("Icon");
  obj->Rect() = RectTransform::At({0.5f, 0.5f}, offset, {size, size});
  return obj->AddComponent<ui::IconImage>(paint);
}

// A round item icon: the coloured disc with the item's picture.
kit::GameObject* MakeItemDisc(kit::GameObject& parent, const std::string& name, ItemType type,
                              const RectTransform& rect) {
  const ItemIcon& icon = ItemIconOf(type);
  // A corner radius of half the width gives a circle only if the rectangle is square. A disc of
  // 180 gets radius 90 and a picture of 180 * 0.62 = 111.6 units.
  kit::GameObject* disc = ui::MakePanel(parent, name, rect, icon.color, rect.sizeDelta.x / 2);
  AddIcon(*disc, ItemIconPainter(type), {0, 0}, rect.sizeDelta.x * kDiscIconShare);
  return disc;
}

// Makes one disc for each item, all on the same rectangle, so they lie on top of each other.
// Whoever takes the list must activate just one of them, by index.
std::vector<kit::GameObject*> MakeItemDiscs(kit::GameObject& parent, const std::string& prefix,
                                            const RectTransform& rect) {
  std::vector<kit::GameObject*> discs;
  for (ItemType type : kItems) discs.push_back(MakeItemDisc(parent, prefix + ItemTypeName(type), type, rect));
  return discs;
}

// The action is kept on the button and runs later, so whatever it captures has to live as long as
// the button. The parts are returned for callers that restyle the button or its label.
ui::ButtonParts AddCallbackButton(kit::GameObject& parent, const std::string& name, const RectTransform& rect,
                                  const std::string& label, kit::Color color, std::function<void()> action) {
  ui::ButtonParts parts = ui::MakeButton(parent, name, rect, label, 48, color, Hex(0xFFFFFF));
  parts.object->AddComponent<CallbackButton>(std::move(action));
  return parts;
}

// --- the top band: score and settings -------------------------------------

void BuildScore(PuzzleUiContext& c) {
  // Centred at 150 and 190 tall, the panel spans 55 to 245 from the top. The item window at rest
  // spans 20 to 320, so it covers the whole score.
  kit::GameObject* panel = ui::MakePanel(c.canvas, "ScorePanel", RectTransform::At({0.5f, 0}, {0, 150}, {560, 190}),
                                         Hex(ui::palette::kBand, 0.85f), 40);
  ui::MakeText(*panel, "ScoreCaption", RectTransform::At({0.5f, 0}, {0, 40}, {500, 50}), "スコア", 36,
               Hex(ui::palette::kMuted), true);
  kit::UiText* value = ui::MakeText(*panel, "ScoreText", RectTransform::At({0.5f, 0}, {0, 118}, {520, 100}), "0", 84,
                                    Hex(0xFFFFFF), true);
  panel->AddComponent<ScoreView>(c.score, *value);
}

// --- the bottom band: item buttons ------------------------------------------

void BuildItemButton(PuzzleUiContext& c, kit::GameObject& bar, ItemType type, float x) {
  const std::string name = ItemTypeName(type);
  const ItemIcon& icon = ItemIconOf(type);
  ui::ButtonParts button = ui::MakeButton(bar, name + "Button", RectTransform::At({0.5f, 0.5f}, {x, 0}, {210, 210}),
                                          icon.name, 34, icon.color, Hex(0xFFFFFF));
  // Half of 210, which makes the button round. The picture, 112 tall and raised by 22, ends 34
  // units below the centre; the label, 48 tall and centred 36 above the lower edge, begins at 45,
  // so the two don't touch.
  button.image->cornerRadius = 105;
  AddIcon(*button.object, ItemIconPainter(type), {0, -22}, 112);
  button.label->gameObject().Rect() = RectTransform::At({0.5f, 1}, {0, -36}, {210, 48});
  button.object->AddComponent<ItemButton>(c.itemPresenter, type);
  // The button itself is complete here; what follows is only for items that are counted and can be
  // earned in the shop.
  if (type == ItemType::Fan) return;  // free: no count, no shop

  kit::GameObject* badge = ui::MakePanel(*button.object, "CountBadge", RectTransform::At({1, 0}, {-14, 14}, {76, 76}),
                                         Hex(ui::palette::kPanel), 38);
  kit::UiText* count =
      ui::MakeText(*badge, name + "Count", RectTransform::Fill(), "", 44, Hex(ui::palette::kInk), true);
  badge->AddComponent<ItemCountView>(c.itemPresenter, type, *count, button.object);

  // A child of the item button, so it moves with it. Its centre lies 22 units outside the right
  // edge and 48 above the lower one.
  ui::ButtonParts shop =
      ui::MakeButton(*button.object, name + "ShopButton", RectTransform::At({1, 1}, {22, -48}, {92, 92}), "+", 56,
                     Hex(ui::palette::kAccent), Hex(0xFFFFFF));
  shop.image->cornerRadius = 46;  // a thumb's size (88 units) at least
  shop.object->AddComponent<ItemShopButton>(c.itemPresenter, type);
}

void BuildItemBar(PuzzleUiContext& c) {
  // Hung from the bottom edge. The centre is 200 units above the height kept for the footer banner
  // and the bar is 300 tall, so 50 units stay free between them.
  kit::GameObject* bar = ui::MakePanel(
      c.canvas, "ItemBar", RectTransform::At({0.5f, 1}, {0, -200 - PuzzleUiContext::kFooterBannerHeight}, {1040, 300}),
      Hex(ui::palette::kBand, 0.85f), 60);
  constexpr float kPitch = 250;
  for (std::size_t i = 0; i < kItems.size(); ++i) {
    // The centres come out at -375, -125, 125 and 375. The 1.5 is half of the last index, so it
    // has to change with the number of items, or the row is no longer centred.
    BuildItemButton(c, *bar, kItems[i], (static_cast<float>(i) - 1.5f) * kPitch);
  }
}

// --- the item window and the effects ---------------------------------------

kit::GameObject& BuildItemWindow(PuzzleUiContext& c) {
  kit::GameObject* canvas = MakeCanvas(c.scene, "ItemWindowCanvas", kItemWindowCanvasOrder);
  kit::GameObject* window = ui::MakeSafeAreaPanel(*canvas, "ItemWindowArea")->CreateChild("ItemWindow");
  // The lower edge at rest is 170 + 300 / 2 = 320. puzzle_effects_ui.cpp repeats these two numbers
  // to hang the item pictures from that edge, so change them together.
  window->Rect() = RectTransform::At({0.5f, 0}, {0, 170}, {1040, 300});
  ui::AddPanel(*window, Hex(ui::palette::kPanel), 48);
  std::vector<kit::GameObject*> icons =
      MakeItemDiscs(*window, "WindowIcon", RectTransform::At({0, 0.5f}, {120, 0}, {180, 180}));
  std::vector<kit::GameObject*> names, descriptions;
  // Names and descriptions for all the items are stacked at the same two places, and the window's
  // view picks one of each when an item starts. Pushing in kItems order keeps their indices in
  // step with the discs.
  for (ItemType type : kItems) {
    const ItemIcon& icon = ItemIconOf(type);
    // The left pivot makes 240 the text's left edge. Across the window the disc takes 30 to 210,
    // the text 240 to 760 and the cancel button 800 to 1020.
    kit::UiText* name = ui::MakeText(*window, "WindowName" + ItemTypeName(type),
                                     RectTransform::At({0, 0}, {240, 70}, {520, 70}, {0, 0.5f}), icon.name, 52,
                                     Hex(ui::palette::kInk), true);
    name->style.h_align = kit::HAlign::Left;
    kit::UiText* text = ui::MakeText(*window, "WindowDescription" + ItemTypeName(type),
                                     RectTransform::At({0, 0}, {240, 180}, {520, 150}, {0, 0.5f}), icon.description, 36,
                                     Hex(ui::palette::kInk));
    text->style.h_align = kit::HAlign::Left;
    text->wrap = true;
    names.push_back(&name->gameObject());
    descriptions.push_back(&text->gameObject());
  }
  ui::ButtonParts cancel =
      ui::MakeButton(*window, "ItemCancelButton", RectTransform::At({1, 0.5f}, {-130, 0}, {220, 130}), "やめる", 48,
                     Hex(ui::palette::kDanger), Hex(0xFFFFFF));
  cancel.object->AddComponent<ItemCancelButton>(c.itemPresenter);
  // Added after the window's rectangle is set, because the view's Awake takes the position it
  // finds as the resting place. The lists can follow later: they are first read when an item
  // starts.
  auto* view = window->AddComponent<ItemWindowView>(c.itemPresenter);
  view->icons = std::move(icons);
  view->names = std::move(names);
  view->descriptions = std::move(descriptions);
  return *window;
}

// The item views are given a pointer to the layout, so it must not be a local of the builder; a
// static lives until the program ends.
const BoardLayout& BoardLayoutOfScene() {
  static const BoardLayout layout;  // the scene's box is the default one
  return layout;
}

void BuildItemEffects(PuzzleUiContext& c, kit::GameObject& host, kit::GameObject& area) {
  ZorbelInstaller& installer = c.installer;
  TapticManager* taptic = c.taptic;
  // The camera's place is passed as a function, so a caller gets the position of that moment and
  // not the one at build time. It refers to the context's camera, which has to outlive the item
  // views. The vibration service may be null and is tested at each impact.
  ItemViewDeps deps{c.itemPresenter,
                    c.ballViewProvider,
                    installer.GetGameConfig(),
                    c.boardRoot,
                    [taptic](ImpactFeedback kind) {
                      if (taptic) taptic->Impact(kind);
                    },
                    [&camera = c.gameCamera] { return camera.camera.position; },
                    &BoardLayoutOfScene()};
  // Hammer and heart share one view class and differ only in the type given to it; change and fan
  // have classes of their own.
  host.AddComponent<BaseItemView>(deps, ItemType::Hammer);
  host.AddComponent<BaseItemView>(deps, ItemType::Heart);
  host.AddComponent<ChangeView>(deps);
  // The fan's picture is built here and handed over inactive. It lies in the same area as the
  // change item's picture, which is made only when that item starts.
  host.AddComponent<FanView>(c.itemPresenter, c.ballViewProvider, installer.GetGameConfig(), installer.Random(),
                             BuildCycloneFan(area));
}

// --- popups ------------------------------------------------------------------

// The word of a reward popup when no rewarded video is ready; hidden until then.
// Its two sentences on two lines.
kit::GameObject* NoAdvertNotice(kit::GameObject& panel, const char* name, Vec2 at, float width) {
  std::string words = kNoRewardedVideoText;
  // Breaks the line after the first full stop: "A。B。" becomes "A。" and "B。" on two lines. The stop
  // takes several bytes in UTF-8, so its length is measured rather than taken as 1. A text without
  // a stop is left as it is.
  if (const auto stop = words.find("。"); stop != std::string::npos) words.insert(stop + std::string("。").size(), "\n");
  kit::UiText* text = ui::MakeText(panel, name, RectTransform::At({0.5f, 0}, at, {width, 88}), words, 32,
                                   Hex(ui::palette::kDanger), true);
  text->wrap = true;
  text->gameObject().SetActive(false);
  return &text->gameObject();
}

// The buttons capture the root, not the presenter: the presenter needs this finished popup for its
// own construction and so can't exist yet.
ItemShopPopup* BuildItemShopPopup(kit::GameObject& canvas, PuzzleUiRoot& root) {
  ui::PopupShell shell = ui::MakePopupShell(canvas, "ItemShopPopup", {880, 960});
  auto* popup = shell.root->AddComponent<ItemShopPopup>();
  popup->SetParts(shell.background, shell.panel);
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 100}, {800, 90}), "アイテムショップ", 64,
               Hex(ui::palette::kInk), true);
  popup->icons = MakeItemDiscs(*shell.panel, "ShopIcon", RectTransform::At({0.5f, 0}, {0, 320}, {260, 260}));
  popup->nameText = ui::MakeText(*shell.panel, "ItemName", RectTransform::At({0.5f, 0}, {0, 510}, {800, 70}), "", 52,
                                 Hex(ui::palette::kInk), true);
  popup->offerObj = &ui::MakeText(*shell.panel, "Offer", RectTransform::At({0.5f, 0}, {0, 590}, {800, 60}),
                                  "動画を見ると1つもらえます", 38, Hex(ui::palette::kInk))
                        ->gameObject();
  // The notice spans 556 to 644 and the offer 560 to 620, so they would overlap if both were
  // shown.
  popup->noAdvertObj = NoAdvertNotice(*shell.panel, "ItemShopNoAdvertText", {0, 600}, 800);
  AddCallbackButton(*shell.panel, "ItemShopRewardButton", RectTransform::At({0.5f, 1}, {0, -230}, {600, 130}),
                    "動画を見る", Hex(ui::palette::kPositive), [&root] { root.itemShop->ShowReward(); });
  AddCallbackButton(*shell.panel, "ItemShopCloseButton", RectTransform::At({0.5f, 1}, {0, -85}, {360, 100}), "閉じる",
                    Hex(ui::palette::kMuted), [&root] { root.itemShop->Close(); });
  return popup;
}

// A popup's ball picture: the disc, its mark (drawn before the number, so the
// number stays on top) and its number.
kit::UiImage* MakeBall(kit::GameObject& parent, const std::string& name, Vec2 at, float size, kit::UiText** text,
                       BallMarkImage** mark) {
  // Hands back three things: the disc's image as the result, the number and the mark through the
  // pointers. Both pointers are written without a test, so they have to be real addresses; callers
  // pass the popup's own fields. The number's size follows the disc: 240 * 0.34 = 81.6.
  kit::GameObject* ball =
      ui::MakePanel(parent, name, RectTransform::At({0.5f, 0}, at, {size, size}), Hex(0xFFFFFF), size / 2);
  kit::GameObject* markObj = ball->CreateChild("Mark");
  markObj->Rect() = RectTransform::Fill();
  *mark = markObj->AddComponent<BallMarkImage>();
  *text = ui::MakeText(*ball, "Number", RectTransform::Fill(), "", size * 0.34f, Hex(0xFFFFFF), true);
  return ball->GetComponent<kit::UiImage>();
}

// Moves a popup's panel up so that it ends above the rectangle advert, onto
// a node over the space above the advert that shrinks it where that space
// is shorter than the panel (a short safe area).
void AboveTheRectangle(kit::GameObject& panel) {
  // As a constexpr it can be read in the lambda below without being captured.
  constexpr float kReserve = PuzzleUiContext::kRectangleAreaHeight;
  constexpr float kTopMargin = 20;
  kit::GameObject* above = panel.Parent()->CreateChild("AboveTheRectangle");
  above->Rect() = RectTransform::Fill();
  // Fill ties the node to all four edges of its parent, so the negative height makes it kReserve
  // shorter than the parent, and the move up puts all of that gap at the bottom.
  above->Rect().sizeDelta = {0, -kReserve};
  above->Rect().anchoredPosition = {0, -kReserve};  // its bottom edge, the pivot
  // With the pivot on the bottom edge, shrinking the node keeps that edge in place just above the
  // advert.
  above->Rect().pivot = {0.5f, 1};
  // A panel 1040 tall asks for 1060 units with its margin. The space is given as a function
  // because the height of the safe area is only known when it is asked for.
  above->AddComponent<ScaleToFit>(panel.Rect().sizeDelta.y + kTopMargin,
                                  [] { return ui::SafeAreaHeight() - kReserve; });
  // The anchors set below refer to the parent, so the panel changes parent first.
  panel.SetParent(above);
  RectTransform& r = panel.Rect();
  r.anchorMin = r.anchorMax = {0.5f, 1};
  // The panel's position is that of its centre, so half its height up from the bottom puts its
  // lower edge on the node's: -520 for a height of 1040.
  r.anchoredPosition = {0, -r.sizeDelta.y / 2};
}

LevelRaisePopup* BuildLevelRaisePopup(kit::GameObject& canvas, PuzzleUiRoot& root) {
  ui::PopupShell shell = ui::MakePopupShell(canvas, "LevelRaisePopup", {900, 1040});
  // Reads the panel's height from its rectangle, so it has to come after the shell has been given
  // its size.
  AboveTheRectangle(*shell.panel);
  auto* popup = shell.root->AddComponent<LevelRaisePopup>();
  popup->SetParts(shell.background, shell.panel);
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 100}, {820, 90}), "レベルアップ！", 68,
               Hex(ui::palette::kAccent), true);
  popup->newBallImage = MakeBall(*shell.panel, "NewBall", {0, 300}, 240, &popup->newBallLevelText, &popup->newBallMark);
  // The change of the smallest ball reads from left to right: the old one centred at -220, the
  // arrow in the middle, the new one at 220. With discs of 170 and an arrow box of 160, 55 units
  // stay free on each side of the arrow.
  popup->oldMinImage =
      MakeBall(*shell.panel, "OldMinBall", {-220, 560}, 170, &popup->oldMinLevelText, &popup->oldMinMark);
  ui::MakeText(*shell.panel, "Arrow", RectTransform::At({0.5f, 0}, {0, 560}, {160, 120}), "→", 96,
               Hex(ui::palette::kInk), true);
  popup->newMinImage =
      MakeBall(*shell.panel, "NewMinBall", {220, 560}, 170, &popup->newMinLevelText, &popup->newMinMark);
  popup->description = ui::MakeText(*shell.panel, "Description", RectTransform::At({0.5f, 0}, {0, 750}, {780, 150}), "",
                                    38, Hex(ui::palette::kInk));
  popup->description->wrap = true;
  AddCallbackButton(*shell.panel, "LevelRaiseCloseButton", RectTransform::At({0.5f, 1}, {0, -95}, {420, 120}), "OK",
                    Hex(ui::palette::kPositive), [&root] { root.levelRaise->Close(); });
  return popup;
}

BigBallPopup* BuildBigBallPopup(kit::GameObject& canvas, PuzzleUiRoot& root) {
  ui::PopupShell shell = ui::MakePopupShell(canvas, "BigBallPopup", {900, 1160});
  AboveTheRectangle(*shell.panel);
  auto* popup = shell.root->AddComponent<BigBallPopup>();
  popup->SetParts(shell.background, shell.panel);
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 100}, {820, 90}), "すごい！", 72,
               Hex(ui::palette::kAccent), true);
  popup->ballImage = MakeBall(*shell.panel, "Ball", {0, 330}, 300, &popup->balLLevelText, &popup->ballMark);
  ui::MakeText(*shell.panel, "Message", RectTransform::At({0.5f, 0}, {0, 540}, {820, 60}), "大きなボールができました！",
               44, Hex(ui::palette::kInk), true);
  popup->itemIcons = MakeItemDiscs(*shell.panel, "RewardIcon", RectTransform::At({0.5f, 0}, {0, 700}, {180, 180}));
  popup->rewardNameText = ui::MakeText(*shell.panel, "RewardName", RectTransform::At({0.5f, 0}, {0, 830}, {820, 56}),
                                       "", 40, Hex(ui::palette::kInk));
  // Covers 784 to 872, the band of the reward's name (802 to 858), so the two can't be read if
  // both are shown.
  popup->noAdvertObj = NoAdvertNotice(*shell.panel, "BigBallNoAdvertText", {0, 828}, 820);
  AddCallbackButton(*shell.panel, "BigBallRewardButton", RectTransform::At({0.5f, 1}, {0, -210}, {640, 130}),
                    "動画を見てもらう", Hex(ui::palette::kPositive), [&root] { root.bigBall->ShowReward(); });
  ui::ButtonParts close =
      AddCallbackButton(*shell.panel, "BigBallCloseButton", RectTransform::At({0.5f, 1}, {0, -80}, {360, 100}),
                        "いらない", Hex(ui::palette::kMuted), [&root] { root.bigBall->Close(); });
  popup->closeBtnObj = close.object;
  return popup;
}

// Unlike the other popups over the board, this one has no presenter in the root. It is given the
// ball-connect presenter directly and its button calls the popup itself, so there is nothing to
// return for BuildPresenters.
void BuildMaxBallPopup(kit::GameObject& canvas, PuzzleUiContext& c) {
  ui::PopupShell shell = ui::MakePopupShell(canvas, "MaxBallPopup", {880, 720});
  auto* popup = shell.root->AddComponent<MaxBallPopup>(c.ballConnectPresenter);
  popup->SetParts(shell.background, shell.panel);
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 110}, {800, 90}), "最大ボール達成！", 64,
               Hex(ui::palette::kAccent), true);
  kit::UiText* text =
      ui::MakeText(*shell.panel, "Message", RectTransform::At({0.5f, 0}, {0, 320}, {760, 220}),
                   "最大レベルのボールができました。このボールは盤面から消えます。", 42, Hex(ui::palette::kInk));
  text->wrap = true;
  AddCallbackButton(*shell.panel, "MaxBallCloseButton", RectTransform::At({0.5f, 1}, {0, -100}, {420, 120}), "OK",
                    Hex(ui::palette::kPositive), [popup] { popup->Close(); });
}

// T is a switch component with public image, label, activeSp and inactiveSp; the extra arguments
// go to its constructor. The four fields are set after construction, so T can't rely on them in
// its constructor. The label starts empty, and the two looks hold the caption with its on or off
// word and colour.
template <class T, class... Args>
void AddSwitch(kit::GameObject& panel, const std::string& name, float y, const std::string& caption, Args&&... args) {
  ui::ButtonParts parts = ui::MakeButton(panel, name, RectTransform::At({0.5f, 0}, {0, y}, {620, 130}), "", 46,
                                         Hex(ui::palette::kPositive), Hex(0xFFFFFF));
  auto* button = parts.object->AddComponent<T>(std::forward<Args>(args)...);
  button->image = parts.image;
  button->label = parts.label;
  button->activeSp = {caption + "  オン", Hex(ui::palette::kPositive)};
  button->inactiveSp = {caption + "  オフ", Hex(ui::palette::kMuted)};
}

// The settings panel is as tall as its rows: the privacy row (the consent
// form's button or the tracking switch) only takes room while one is shown.
class PrivacyRowFit : public kit::Component {
 public:
  PrivacyRowFit(kit::GameObject& panel, float without, float with) : _panel(panel), _without(without), _with(with) {}
  // Checked on every frame, so a row may appear or go at any time, even while the panel is open. A
  // row that isn't found counts as not shown.
  void Update(float) override {
    bool shown = false;
    // These names have to match those given to the rows by whoever adds the privacy controls;
    // otherwise the panel stays at its shorter height.
    for (const char* row : {"CmpContents", "ApproveTrackingToggle"}) {
      kit::GameObject* obj = _panel.FindChild(row);
      shown = shown || (obj && obj->ActiveSelf());
    }
    _panel.Rect().sizeDelta.y = shown ? _with : _without;
  }

 private:
  kit::GameObject& _panel;
  float _without, _with;
};

void BuildSettings(PuzzleUiContext& c, kit::GameObject& canvas) {
  // The function is optional. Without it there is no privacy row, and the panel keeps its height
  // of 1240 for good.
  const bool privacy = static_cast<bool>(c.addPrivacyControls);
  ui::PopupShell shell = ui::MakePopupShell(canvas, "SettingsPopup", {820, privacy ? 1400.0f : 1240.0f});
  auto* popup = shell.root->AddComponent<ConfigPopupView>();
  popup->SetParts(shell.background, shell.panel);
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 100}, {760, 90}), "設定", 64,
               Hex(ui::palette::kInk), true);
  // The rows are 160 units apart, from 250 here to 1050 for the privacy row. The same 160 is the
  // difference between the two panel heights, so a new row has to move the rows below it and raise
  // both heights.
  AddSwitch<BgmButton>(*shell.panel, "BgmButton", 250, "♫ BGM", c.sound);
  AddSwitch<SeButton>(*shell.panel, "SeButton", 410, "♪ 効果音", c.sound);
  AddSwitch<VibeButton>(*shell.panel, "VibeButton", 570, "振動", c.taptic);
  AddSwitch<ColorBlindButton>(*shell.panel, "ColorBlindButton", 730, "色覚サポート",
                              c.installer.GetColorBlindSetting());
  BuildSettingsExtras(c, *shell.panel, 890);  // bug report at 890, the sheet's name at 995
  if (privacy) {
    c.addPrivacyControls(*shell.panel, 1050);
    shell.root->AddComponent<PrivacyRowFit>(*shell.panel, 1240.0f, 1400.0f);
  }
  // Hung from the lower edge, so it follows the panel's height: its centre is at 1145 in a panel
  // of 1240 and at 1305 in one of 1400.
  AddCallbackButton(*shell.panel, "SettingsCloseButton", RectTransform::At({0.5f, 1}, {0, -95}, {360, 110}), "閉じる",
                    Hex(ui::palette::kMuted), [popup] { popup->Close(); });

  // The gear with a small caption under it.
  ui::ButtonParts open =
      AddCallbackButton(c.canvas, "SettingsButton", RectTransform::At({1, 0}, {-100, 150}, {140, 140}), "設定",
                        Hex(ui::palette::kBand, 0.85f), [popup] { popup->Show(); });
  open.image->cornerRadius = 70;
  AddIcon(*open.object, PaintSettingsIcon, {0, -16}, 76);
  // The label was made at size 48 for a plain button. Here it is cut to 32 and set at the bottom,
  // 27 to 65 units below the centre, clear of the gear, which ends at 22.
  open.label->style.pixel_size = 32;
  open.label->gameObject().Rect() = RectTransform::At({0.5f, 1}, {0, -24}, {140, 38});
}

// The panels named move under one panel fitted to the screen's safe area.
void FitToSafeArea(kit::GameObject& canvas, const std::string& name, std::initializer_list<const char*> panels) {
  kit::GameObject* safe = ui::MakeSafeAreaPanel(canvas, name);
  for (const char* panelName : panels) {
    // A name that isn't found is skipped without a word, and its panel then stays outside the safe
    // area. The names have to match those used by the builders.
    if (kit::GameObject* panel = canvas.FindChild(panelName)) panel->SetParent(safe);
  }
}

// --- presenters and sound ------------------------------------------------------

void BuildPresenters(PuzzleUiContext& c, PuzzleUiRoot& root, const Services& s, ItemShopPopup& shop,
                     LevelRaisePopup& raise, BigBallPopup& bigBall) {
  ZorbelInstaller& in = c.installer;
  IAnalyticsManager& analytics = in.Analytics();
  root.itemShop = std::make_unique<ItemShopPresenter>(c.itemPresenter, s.ads, analytics, shop);
  // The adverts and mission services come from the resolved set, not from the context, whose
  // mission pointers may be null.
  root.levelRaise = std::make_unique<LevelRangeRaiseTrigger>(
      LevelRangeRaiseDeps{in.GetGameConfig(), c.ballLevel, in.GetBallLevelPresenter(), in.GetBallDisplayNumber(),
                          in.GetBallMaterial(), s.ads, s.traps, s.missionPresenter, raise});
  root.maxLevelEvent = std::make_unique<MaxLevelEventTrigger>(in.GetBallLevelPresenter(), analytics);
  // This presenter runs its routines on the host object, which is why it has to be gone before
  // that object is.
  root.bigBall = std::make_unique<BigBallPopupPresenter>(
      BigBallPopupDeps{BigBallSettings::FromConfig(in.Settings()), c.ballLevel, in.GetBallLevelPresenter(),
                       in.GetBallDisplayNumber(), in.GetBallMaterial(), c.itemPresenter, in.Random(), s.ads, s.adUtil,
                       s.traps, analytics, bigBall, root.gameObject().Routines()});
  // progressData may be the root's own provisional member, so this trigger must not outlive the
  // root.
  root.makeBall = std::make_unique<MakeBallMissionTrigger>(c.ballConnectPresenter, c.itemPresenter, c.ballLevel,
                                                           s.progressData, in.Mission());
}

void HookBoardFeedback(PuzzleUiContext& c, PuzzleUiRoot& root) {
  // The callbacks copy the two service pointers and hold neither the context nor the root. Either
  // pointer may be null, which just leaves out that sound or vibration.
  SoundManager* sound = c.sound;
  // Kept in the root's bag, so it ends with the root. The functions set on boardFeedback below are
  // not in it and stay there until someone replaces them.
  root.sounds += c.itemPresenter.ObservableStartItemTime().Subscribe([sound](const ItemType&) {
    if (sound) sound->PlaySe(SeType::ItemUse);
  });
  TapticManager* taptic = c.taptic;
  // Called for each ball that joins the chain, going by the connect sound and the light tap; the
  // stronger vibrations are left for the finished merge and the removed ball.
  c.boardFeedback.ballDarkened = [sound, taptic] {
    if (sound) sound->PlaySe(SeType::Connect);
    if (taptic) taptic->Impact(ImpactFeedback::Light);
  };
  c.boardFeedback.ballLevelUp = [sound](int level) {
    if (sound) sound->PlayMerge(level);
  };
  c.boardFeedback.mergeFinished = [taptic] {
    if (taptic) taptic->Notification(NotificationFeedback::Success);
  };
  c.boardFeedback.ballRemoved = [taptic] {
    if (taptic) taptic->Impact(ImpactFeedback::Heavy);
  };
}

}  // namespace

void BuildPuzzleUi(PuzzleUiContext& c) {
  // The services' object: presenters, stand-ins and the routines they run.
  kit::GameObject* host = c.scene.CreateObject("PuzzleUi");
  auto* root = host->AddComponent<PuzzleUiRoot>();
  // Has to hold before ResolveServices, which dereferences all three pointers.
  KIT_CHECK_VOID(c.adManager && c.adUtil && c.trapAdManager, "the puzzle's interface needs its advert services");
  Services services = ResolveServices(c, *root);

  // Sound and vibration: the persistent services and the board's moments.
  HookBoardFeedback(c, *root);

  // Popups over the board (their canvas sorts above the board's), and the
  // settings button, made before the item window so that the window covers it.
  kit::GameObject* popups = MakeCanvas(c.scene, "PopupCanvas", kPopupCanvasOrder);
  BuildSettings(c, *popups);

  // The board's canvas: score and item buttons; the item window on a canvas of its own.
  BuildScore(c);
  // Built before the effect area, which follows this window's position as it slides.
  kit::GameObject& itemWindow = BuildItemWindow(c);
  BuildItemBar(c);
  kit::GameObject& itemEffects = BuildItemEffectArea(c, itemWindow);
  BuildItemEffects(c, *host, itemEffects);
  // Shares the area with the fan: the change item's picture is created in it each time that item
  // starts.
  BuildPuzzleEffects(c, *host, itemEffects);
  // Finds the panels by name, so it has to run after all three are built. What else lies on the
  // board's canvas, such as the tutorial's finger and card, is not moved.
  FitToSafeArea(c.canvas, "SafeArea", {"SettingsButton", "ScorePanel", "ItemBar"});

  ItemShopPopup* shop = BuildItemShopPopup(*popups, *root);
  LevelRaisePopup* raise = BuildLevelRaisePopup(*popups, *root);
  BigBallPopup* bigBall = BuildBigBallPopup(*popups, *root);
  // Set before the presenter exists, so even the first showing has its sound.
  bigBall->onShown = [sound = c.sound] {
    if (sound) sound->PlaySe(SeType::BigBall);
  };
  BuildMaxBallPopup(*popups, c);
  // Comes last: it needs the finished popups, and from here on the popup buttons find their
  // presenters.
  BuildPresenters(c, *root, services, *shop, *raise, *bigBall);
}

}  // namespace zorbel
