#include "game/view/ui/puzzle_effects_ui.h"

#include <algorithm>
#include <cmath>

#include "game/view/board/board_container.h"
#include "game/view/effect/cyclone_effect.h"
#include "game/view/effect/praise_animation_view.h"
#include "game/view/effect/praise_motion.h"
#include "game/view/effect/depth_across.h"
#include "game/view/effect/propeller_picture.h"
#include "game/view/effect/switch_ball_effect.h"
#include "game/view/ui/bug_report_button_view.h"
#include "game/view/ui/config_name_text.h"
#include "game/view/ui/item_time_object_view.h"
#include "game/view/ui/level_rule_lesson.h"
#include "game/view/ui/review_hide_object_view.h"
#include "game/view/ui/tips_view.h"
#include "game/view/ui/tutorial_guide.h"
#include "kit/app/engine.h"
#include "kit/render3d/renderers.h"
#include "kit/render3d/world_label.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "shared/config/build_settings.h"
#include "shared/config/config_manager.h"
#include "shared/report/bug_report_keeper.h"
#include "ui/callback_button.h"
#include "ui/layers.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

using kit::RectTransform;
using ui::Hex;

// The item window's place in the safe area (its builder's numbers): its
// lower edge, where the pictures hang from.
constexpr float kItemWindowCentre = 170;  // where it rests
constexpr float kItemWindowBottom = kItemWindowCentre + 300 / 2;
constexpr kit::Vec2 kPictureSize{300, 150};
// The picture's backdrop overlaps the window by this much: it reads as a
// tab of the window, drawn over its edge.
constexpr float kPictureOverlap = 40;

// Keeps the pictures' place hung from the item window while it slides in
// and out.
class HangFromWindow : public kit::Component {
 public:
  HangFromWindow(kit::GameObject& window, float below) : _window(window), _below(below) {}
  void Update(float) override {
    gameObject().Rect().anchoredPosition.y = _window.Rect().anchoredPosition.y + _below;
  }

 private:
  kit::GameObject& _window;
  float _below;
};

// A picture's backdrop: the window's colour, taking no taps.
kit::GameObject* MakeBackdrop(kit::GameObject& parent, const std::string& name, kit::Vec2 size) {
  kit::GameObject* back = ui::MakePanel(parent, name, RectTransform::At({0.5f, 0.5f}, {0, 0}, size),
                                        Hex(ui::palette::kPanel), std::min(size.x, size.y) / 2);
  back->GetComponent<kit::UiImage>()->raycastTarget = false;
  return back;
}

// Handed to TutorialGuide as a function rather than a value, so each call reads the window's
// present size. Without an engine it answers 540 by 960.
kit::Vec2 WindowSize() {
  kit::Engine* engine = kit::Engine::Current();
  return engine ? engine->GetWindow().Size() : kit::Vec2{540, 960};
}

kit::GameObject* MakeIllustrationBall(kit::GameObject& parent, const std::string& name, float depth, float arc,
                                      kit::Color color) {
  constexpr float kSide = 90;
  kit::GameObject* ball = ui::MakePanel(parent, name, RectTransform::At({0.5f, 0.5f}, {0, 0}, {kSide, kSide}), color,
                                        kSide / 2);
  ball->GetComponent<kit::UiImage>()->raycastTarget = false;
  ball->transform.localPosition = {0, 0, depth};
  // 1.05 units of depth apart lie a ball's side from the middle.
  ball->AddComponent<DepthAcross>(kSide / SwitchBall_effect::kApartDepth, std::abs(depth), arc)->Refresh();
  return ball;
}

}  // namespace

// The bug-report button at `y` and, in development builds, the name of the
// settings sheet in use below it (hidden in review mode).
void BuildSettingsExtras(PuzzleUiContext& c, kit::GameObject& panel, float y) {
  const ConfigManager* config = c.config;
  ui::ButtonParts report = ui::MakeButton(panel, "BugReportButton", RectTransform::At({0.5f, 0}, {0, y}, {620, 120}),
                                          "不具合を報告", 44, Hex(ui::palette::kAccent), Hex(0xFFFFFF));
  // Where the record of the run was kept, once the button has kept it.
  kit::UiText* kept = ui::MakeText(panel, "BugReportRecordText", RectTransform::At({0.5f, 0}, {0, y + 190}, {760, 130}),
                                   "", 26, Hex(ui::palette::kMuted));
  kept->wrap = true;
  report.object->AddComponent<BugReportButtonView>(
      [config] { return config ? config->GetBugReportUrl() : BuildSettings::Current().bug_report_url; },
      [kept](const std::string& url) {
        std::string path = BugReportKeeper::KeepNow();
        kept->text = path.empty() ? "" : "不具合の記録を保存しました: " + path;
        if (kit::Engine* engine = kit::Engine::Current()) engine->GetPlatform().OpenUrl(url);
      });
  if (!BuildSettings::Current().is_development || !c.configName) return;
  kit::UiText* name = ui::MakeText(panel, "ConfigNameText", RectTransform::At({0.5f, 0}, {0, y + 105}, {700, 50}), "",
                                   32, Hex(ui::palette::kMuted));
  panel.AddComponent<ConfigNameText>(name, c.configName);
  // A store reviewer sees no development details.
  name->gameObject().AddComponent<ReviewHideObjectView>(config && config->GetReviewMode());
}

kit::GameObject& BuildItemEffectArea(PuzzleUiContext& c, kit::GameObject& window) {
  kit::GameObject* canvas = c.scene.CreateObject("ItemEffectCanvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = ui::Order(ui::Layer::ItemEffects);
  kit::GameObject* area = ui::MakeSafeAreaPanel(*canvas, "ItemEffectSafeArea")->CreateChild("ItemEffectArea");
  area->Rect() = RectTransform::At({0.5f, 0}, {0, kItemWindowBottom - kPictureOverlap + kPictureSize.y / 2},
                                   kPictureSize);
  area->AddComponent<HangFromWindow>(window, area->Rect().anchoredPosition.y - kItemWindowCentre);
  return *area;
}

kit::GameObject* BuildCycloneFan(kit::GameObject& area) {
  kit::GameObject* fan = area.CreateChild("FanEffect");
  fan->Rect() = RectTransform::Fill();
  MakeBackdrop(*fan, "FanBackdrop", {kPictureSize.y, kPictureSize.y});
  kit::GameObject* propeller = fan->CreateChild("Propeller");
  propeller->Rect() = RectTransform::Fill();
  auto* cyclone = fan->AddComponent<CycloneEffect>(propeller);
  propeller->AddComponent<PropellerPicture>(cyclone, 3, 60, 32, Hex(ui::palette::kPositive));
  fan->SetActive(false);
  return fan;
}

void BuildPuzzleEffects(PuzzleUiContext& c, kit::GameObject& host, kit::GameObject& itemArea) {
  ZorbelInstaller& in = c.installer;

  // Praise: words that fly up from the middle of the box. Their flight ends
  // 4 units up its lane, which is set so that the end lies under the lid.
  kit::GameObject* lane = c.boardRoot.CreateChild("PraiseLane");
  lane->transform.localPosition = {0, BoardLayout{}.lidY - 4.6f, 0};
  kit::GameObject* praise = lane->CreateChild("PraiseAnimation");
  praise->transform.localPosition = {0, 0.5f, -1.0f};
  auto* label = praise->AddComponent<kit::WorldLabel>();
  label->style.weight = kit::FontWeight::Bold;
  label->style.pixel_size = 100;
  label->referenceScale = PraiseMotion::kScale;
  auto* view = praise->AddComponent<PraiseAnimationView>(c.ballConnectPresenter, in.Random());
  view->spRenderer = label;
  view->spList = {{"ナイス！", Hex(0xFFD54F)},
                  {"グッド！", Hex(0x81D4FA)},
                  {"すごい！", Hex(0xFF8A80)},
                  {"エクセレント！", Hex(0xB9F6CA)}};

  // Tutorial finger: a fingertip that draws the first chain over two balls.
  kit::GameObject* tips = c.canvas.CreateChild("TutorialTips");
  tips->Rect() = RectTransform::Fill();
  kit::GameObject* targetA = tips->CreateChild("TipsTargetA");
  kit::GameObject* targetB = tips->CreateChild("TipsTargetB");
  targetA->Rect() = targetB->Rect() = RectTransform::At({0, 0}, {0, 0}, {10, 10});
  kit::GameObject* finger =
      ui::MakePanel(*tips, "TipsFinger", RectTransform::At({0, 0}, {0, 0}, {110, 110}), Hex(0xFFFFFF, 0.8f), 55);
  kit::UiImage* tip = finger->GetComponent<kit::UiImage>();
  tip->raycastTarget = false;
  tip->ambient = true;  // it moves over a still board: drawn at a lower rate
  tip->outline = kit::Outline{Hex(0xFFC940), 10};
  tips->AddComponent<TipsView>(targetA, targetB, finger);
  // What to do, over the top of the box, and a way out of the lesson.
  kit::GameObject* caption =
      ui::MakePanel(*tips, "TutorialCaption", RectTransform::At({0.5f, 0}, {0, 360}, {1000, 120}),
                    Hex(ui::palette::kBand, 0.92f), 36);
  caption->GetComponent<kit::UiImage>()->raycastTarget = false;
  kit::UiText* say =
      ui::MakeText(*caption, "TutorialCaptionText", RectTransform::At({0, 0.5f}, {40, 0}, {740, 100}, {0, 0.5f}),
                   "同じ数字のボールを指でなぞってつなげよう", 40, Hex(0xFFFFFF), true);
  say->style.h_align = kit::HAlign::Left;
  ui::ButtonParts skip =
      ui::MakeButton(*caption, "TutorialSkipButton", RectTransform::At({1, 0.5f}, {-24, 0}, {180, 88}, {1, 0.5f}),
                     "スキップ", 36, Hex(ui::palette::kMuted), Hex(0xFFFFFF));
  skip.image->cornerRadius = 44;
  auto* guide = host.AddComponent<TutorialGuide>(
      TutorialGuide::Deps{c.ballViewProvider, in.GetBallModelProvider(), in.GetGameConfig(), c.ballConnectPresenter,
                          c.score, c.gameCamera, WindowSize, &c.itemPresenter},
      tips, targetA, targetB);
  skip.object->AddComponent<CallbackButton>([guide] { guide->Skip(); });

  // The second step: how a chain grows its number, after the first chain.
  kit::GameObject* card = ui::MakePanel(c.canvas, "LevelRuleCard", RectTransform::At({0.5f, 0}, {0, 470}, {1000, 330}),
                                        Hex(ui::palette::kBand, 0.96f), 40);
  card->GetComponent<kit::UiImage>()->outline = kit::Outline{Hex(0xFFC940), 6};
  card->GetComponent<kit::UiImage>()->raycastTarget = false;
  ui::MakeText(*card, "LevelRuleTitle", RectTransform::At({0.5f, 0}, {0, 62}, {920, 64}),
               "つなぐ数が 2・3・5・9・15… に届くたびに1段アップ！", 38, Hex(0xFFC940), true);
  kit::UiText* rule = ui::MakeText(*card, "LevelRuleText", RectTransform::At({0.5f, 0}, {0, 160}, {920, 110}),
                                   "4を2こ→8、3こ→16、5こ→32\n次の数字へつなぐと、さらに1段", 34, Hex(0xFFFFFF));
  rule->wrap = true;
  ui::ButtonParts ok = ui::MakeButton(*card, "LevelRuleCloseButton", RectTransform::At({0.5f, 1}, {0, -60}, {240, 88}),
                                      "OK", 40, Hex(ui::palette::kAccent), Hex(0xFFFFFF));
  ok.image->cornerRadius = 44;
  auto* lesson = host.AddComponent<LevelRuleLesson>(c.ballConnectPresenter, card);
  ok.object->AddComponent<CallbackButton>([lesson] { lesson->Close(); });
  guide->onFirstChain = [lesson] { lesson->Show(); };

  // The change item's picture: two balls trading places under the window.
  kit::GameObject& area = itemArea;
  const BallMaterial& material = in.GetBallMaterial();
  host.AddComponent<ItemTimeObjectView>(c.itemPresenter, ItemType::Change, [&area, &material] {
    kit::GameObject* picture = area.CreateChild("SwitchBallEffect");
    picture->Rect() = RectTransform::Fill();
    MakeBackdrop(*picture, "SwitchBallBackdrop", kPictureSize);
    kit::GameObject* body = picture->CreateChild("Body");
    body->Rect() = RectTransform::Fill();
    // One passes above the other as they trade places.
    kit::GameObject* a = MakeIllustrationBall(*body, "BallA", 0.7f, -30, material.GetColor(0));
    kit::GameObject* b = MakeIllustrationBall(*body, "BallB", -0.7f, 30, material.GetColor(4));
    picture->AddComponent<SwitchBall_effect>(body, a, b);
    return picture;
  });
}

}  // namespace zorbel
