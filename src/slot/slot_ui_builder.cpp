/*
 * Assembles the slot's interface in two steps. BuildSlotCanvas makes the main canvas and returns
 * its counter label; BuildSlotUi then hangs everything else on that canvas and opens two more, for
 * the prize popup and the close button. Taps go out through callbacks into SlotManager, except the
 * video button, which runs the caller's action, and the popup's own close button. The way back
 * runs through components added here, which hold references to the manager, so it must outlive
 * their use.
 */
#include "slot/slot_ui_builder.h"

#include "kit/app/engine.h"
#include "kit/render3d/renderers.h"
#include "kit/scene/game_object.h"
#include "kit/stream/subscription.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "slot/object_switcher.h"
#include "slot/result_contents.h"
#include "slot/slot_manager.h"
#include "slot/slot_result_popup.h"
#include "slot/slot_scene_installer.h"
#include "ui/base_popup_view.h"
#include "ui/callback_button.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

using kit::RectTransform;
using ui::Hex;

kit::GameObject* MakeCanvas(kit::Scene& scene, const char* name, int order) {
  kit::GameObject* canvas = scene.CreateObject(name);
  canvas->AddComponent<kit::Canvas>()->sortingOrder = order;
  canvas->Rect() = RectTransform::Fill();
  return canvas;
}

// The label is white and bold on each of these buttons; `color` is the face alone, as 0xRRGGBB. An
// empty `action` gives a button whose click does nothing.
ui::ButtonParts MakeCallbackButton(kit::GameObject& parent, const std::string& name, const RectTransform& rect,
                                   const std::string& label, float textSize, unsigned color,
                                   std::function<void()> action) {
  ui::ButtonParts b = ui::MakeButton(parent, name, rect, label, textSize, Hex(color), Hex(0xFFFFFF));
  b.object->AddComponent<CallbackButton>(std::move(action));
  b.label->style.weight = kit::FontWeight::Bold;
  return b;
}

// Keeps a button over a 3D object's place on screen.
class FollowWorldObject : public kit::Component {
 public:
  // The target may be null: the button then stays where its rectangle put it. The camera is kept
  // by reference and read on every update, so it must live as long as the button does.
  FollowWorldObject(kit::GameObject* target, const kit::CameraComponent& camera) : _target(target), _camera(camera) {}
  void Update(float) override {
    kit::Engine* engine = kit::Engine::Current();
    if (!_target || !engine) return;
    const kit::Vec2 window = engine->GetWindow().Size();
    // A window without width is skipped before its size goes into the scale that `perPixel`
    // divides by.
    if (window.x <= 0) return;
    const kit::Vec2 px = _camera.camera.WorldToScreen(_target->WorldPosition(), window);
    // Window pixels to the canvas's units, from the top left of the canvas
    // (the portrait column in the middle of a wide window).
    const float perPixel = 1.0f / kit::Canvas::Scale(window);
    const kit::Rect column = kit::Canvas::RootRect(window);
    // The column is already in canvas units, so it is subtracted after the scaling. With a scale
    // of 0.5, a column starting at x = 100 and the target at pixel x = 400, the button goes to 400
    // * 2 - 100 = 700. This holds only for a rectangle anchored to the canvas's top left.
    gameObject().Rect().anchoredPosition = {px.x * perPixel - column.x, px.y * perPixel - column.y};
  }

 private:
  kit::GameObject* _target;
  const kit::CameraComponent& _camera;
};

// A result image: a rounded card with one big word.
kit::GameObject* MakeResultImage(kit::GameObject& parent, const char* name, const char* text, unsigned fill,
                                 unsigned ink) {
  // Under the reels, so the symbols stay in view.
  kit::GameObject* card =
      ui::MakePanel(parent, name, RectTransform::At({0.5f, 0.5f}, {0, 420}, {760, 220}), Hex(fill, 0.96f), 60);
  card->GetComponent<kit::UiImage>()->outline = kit::Outline{Hex(0xFFFFFF), 8};
  card->GetComponent<kit::UiImage>()->raycastTarget = false;
  ui::MakeText(*card, "Text", RectTransform::Fill(), text, 120, Hex(ink), true);
  return card;
}

// "A。B。" as "A。\nB。".
std::string SentenceALine(const std::string& text) {
  // The stop takes several bytes in UTF-8, so the cut below moves on by its size; moving on by 1
  // would split the character.
  static const std::string kStop = "。";
  std::string out;
  std::size_t from = 0;
  for (std::size_t stop; (stop = text.find(kStop, from)) != std::string::npos;) {
    const std::size_t end = stop + kStop.size();
    out += text.substr(from, end - from);
    // A stop that ends the text gets no line break, which would leave an empty last line.
    if (end < text.size()) out += '\n';
    from = end;
  }
  // What follows the last stop, or the whole text if it has none. After a final stop `from` equals
  // the size, for which substr gives an empty string.
  return out + text.substr(from);
}

// Shows the manager's notice, a sentence to a line, while there is one.
class NoticeSwitch : public kit::Component {
 public:
  NoticeSwitch(SlotManager& manager, kit::GameObject* panel, kit::UiText* text)
      : _manager(manager), _panel(panel), _text(text) {}
  void Awake() override {
    _subscription = _manager.OnChangedNotice().Subscribe([this](const std::string& notice) {
      _panel->SetActive(!notice.empty());
      _text->text = SentenceALine(notice);
    });
  }
  // The callback captures `this`, so the subscription is dropped before the component goes.
  void OnDestroy() override { _subscription = {}; }

 private:
  SlotManager& _manager;
  kit::GameObject* _panel;
  kit::UiText* _text;
  kit::Subscription _subscription;
};

void BuildStandbyButtons(kit::GameObject& canvas, SlotManager& manager, const SlotUiActions& actions,
                         std::vector<ObjectSwitcher::PhaseObject>& phases) {
  // In the safe area, above the footer banner.
  kit::GameObject* group = ui::MakeSafeAreaPanel(canvas, "StandbyButtons");
  phases.push_back({group, SlotPhase::Standby});
  // Both buttons use this one rectangle, so just one of them may be active at a time; the switcher
  // below is given the two. Offsets run upwards from the bottom edge: with centred rectangles the
  // button spans 40 to 230 units above the banner, and the notice, centred at 360, begins at 265.
  const RectTransform place = RectTransform::At({0.5f, 1}, {0, -ui::kFooterBannerHeight - 135}, {620, 190});
  ui::ButtonParts start = MakeCallbackButton(*group, "SlotStartButton", place, "スタート", 78, 0xF2A93B,
                                             [&manager] { manager.SlotStart(); });
  // Half the height of 190, which makes the ends full half circles.
  start.image->cornerRadius = 95;
  start.image->outline = kit::Outline{Hex(0xFFFFFF), 8};
  start.object->AddComponent<ButtonScaleAnimation>();
  // The action is copied into the button, so `actions` itself need not outlive this call, only
  // what the function refers to.
  ui::ButtonParts video =
      MakeCallbackButton(*group, "SlotVideoButton", place, "▶ 動画を見てもう1回", 56, 0x4CBF7A, actions.showVideo);
  video.image->cornerRadius = 95;
  video.image->outline = kit::Outline{Hex(0xFFFFFF), 8};
  video.object->AddComponent<ButtonScaleAnimation>();
  group->AddComponent<SlotStartButtonSwitcher>(manager, start.object, video.object);

  // Over the buttons: the word for a prize that stays unpaid, or for no video.
  kit::GameObject* notice = ui::MakePanel(*group, "SlotNotice",
                                          RectTransform::At({0.5f, 1}, {0, -ui::kFooterBannerHeight - 360}, {960, 190}),
                                          Hex(0x1A1028, 0.88f), 40);
  notice->GetComponent<kit::UiImage>()->raycastTarget = false;
  kit::UiText* noticeText =
      ui::MakeText(*notice, "Text", RectTransform::At({0.5f, 0.5f}, {0, 0}, {900, 170}), "", 42, Hex(0xFFFFFF), true);
  noticeText->wrap = true;
  // Sits on the group and not on the notice: a component on the panel would be deactivated
  // together with it, and this one has to turn the panel on again.
  group->AddComponent<NoticeSwitch>(manager, notice, noticeText);
}

void BuildLeverButton(kit::GameObject& canvas, SlotManager& manager, kit::GameObject* knob,
                      const kit::CameraComponent& camera, std::vector<ObjectSwitcher::PhaseObject>& phases) {
  kit::GameObject* group = canvas.CreateChild("LeverGuide");
  // The group fills the canvas so that its top left is the canvas's own, which the lever button's
  // position is counted from. Inside a safe-area panel the button would be off the knob by the
  // inset; only the guide text goes into one.
  group->Rect() = RectTransform::Fill();
  phases.push_back({group, SlotPhase::WaitTapLever});
  kit::UiText* guide = ui::MakeText(*ui::MakeSafeAreaPanel(*group), "LeverGuideText",
                                    RectTransform::At({0.5f, 1}, {0, -ui::kFooterBannerHeight - 135}, {1000, 120}),
                                    "レバーを引いてね！", 70, Hex(0xFFF3A0), true);
  guide->gameObject().AddComponent<ButtonScaleAnimation>()->endScale = 1.08f;
  // Over the knob on screen (its parent is the canvas, so the anchor is the top left).
  ui::ButtonParts lever = MakeCallbackButton(*group, "SlotLeverButton", RectTransform::At({0, 0}, {0, 0}, {230, 230}),
                                             "引く", 50, 0xE0242B, [&manager] { manager.TapLever(); });
  // Replaces the opaque face with a faint one, so the knob stays visible through the button.
  lever.image->color = Hex(0xE0242B, 0.35f);
  lever.image->cornerRadius = 115;
  lever.image->outline = kit::Outline{Hex(0xFFF3A0), 8};
  lever.object->AddComponent<FollowWorldObject>(knob, camera);
  lever.object->AddComponent<ButtonScaleAnimation>()->endScale = 1.12f;
}

void BuildResultPopup(kit::Scene& scene, SlotManager& manager) {
  kit::GameObject* canvas = MakeCanvas(scene, "SlotResultPopupCanvas", SlotSceneInstaller::kResultPopupCanvasOrder);
  ui::PopupShell shell = ui::MakePopupShell(*canvas, "SlotResultPopup", {840, 700});
  auto* view = shell.root->AddComponent<BasePopupView>();
  // Must be done before the view starts: its Start hides the popup through these two parts, and
  // without them it would leave the popup on screen.
  view->SetParts(shell.background, shell.panel);
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 110}, {780, 100}), "おめでとう！", 74,
               Hex(0xE0242B), true);
  kit::UiText* result = ui::MakeText(*shell.panel, "ResultText", RectTransform::At({0.5f, 0}, {0, 290}, {780, 170}), "",
                                     120, Hex(ui::palette::kAccent), true);
  ui::MakeText(*shell.panel, "Note", RectTransform::At({0.5f, 0}, {0, 420}, {780, 60}), "ポイントが付与されました", 38,
               Hex(ui::palette::kMuted), true);
  auto* popup = shell.root->AddComponent<SlotResultPopup>(manager, *view, result);
  // The raw pointer in the callback is good for as long as the button is, since the button lies in
  // the tree of the object that carries the popup component.
  ui::ButtonParts close =
      MakeCallbackButton(*shell.panel, "SlotResultCloseButton", RectTransform::At({0.5f, 1}, {0, -100}, {420, 120}),
                         "閉じる", 50, ui::palette::kPositive, [popup] { popup->Close(); });
  close.image->cornerRadius = 60;
}

}  // namespace

// The touch blocker is made first so that it lies beneath the counter and all that BuildSlotUi
// adds later; on top of them it would take the taps meant for the buttons.
SlotUiParts BuildSlotCanvas(kit::Scene& scene) {
  SlotUiParts parts;
  parts.canvas = MakeCanvas(scene, "SlotCanvas", SlotSceneInstaller::kSlotCanvasOrder);
  // Clear, but it takes every touch: nothing reaches the game below.
  kit::GameObject* blocker = ui::MakePanel(*parts.canvas, "SlotTouchBlocker", RectTransform::Fill(), Hex(0, 0), 0);
  (void)blocker;
  kit::GameObject* counter = ui::MakePanel(*ui::MakeSafeAreaPanel(*parts.canvas), "SlotCounter",
                                           RectTransform::At({0.5f, 0}, {0, 190}, {420, 110}), Hex(0x1A1028, 0.8f), 55);
  counter->GetComponent<kit::UiImage>()->outline = kit::Outline{Hex(0xF2C14E), 6};
  parts.counterLabel = ui::MakeText(*counter, "SlotCountText", RectTransform::Fill(), "", 62, Hex(0xFFFFFF), true);
  return parts;
}

// Call it once, with the parts BuildSlotCanvas returned; the canvas is used without a null check.
void BuildSlotUi(kit::Scene& scene, const SlotUiParts& parts, SlotManager& manager, const SlotUiActions& actions,
                 kit::GameObject* leverKnob, const kit::CameraComponent& camera) {
  std::vector<ObjectSwitcher::PhaseObject> phases;
  BuildStandbyButtons(*parts.canvas, manager, actions, phases);
  BuildLeverButton(*parts.canvas, manager, leverKnob, camera, phases);
  // Comes after both builders, because the list is moved away here and a group added later would
  // not be switched with the phase. The result cards are not in the list; ResultContents handles
  // them.
  parts.canvas->AddComponent<ObjectSwitcher>(manager, std::move(phases));

  kit::GameObject* results = parts.canvas->CreateChild("ResultContents");
  results->Rect() = RectTransform::Fill();
  kit::GameObject* success = MakeResultImage(*results, "SlotSuccessImage", "あたり！", 0xFFD54A, 0xE0242B);
  kit::GameObject* failed = MakeResultImage(*results, "SlotFailedImage", "はずれ…", 0x4A5A8C, 0xFFFFFF);
  results->AddComponent<ResultContents>(manager, success, failed);

  BuildResultPopup(scene, manager);

  // The way out, above the loading popup, so a prize whose request keeps
  // failing does not hold the player in the slot; it steps aside while the
  // prize popup is up (the popup has its own close).
  kit::GameObject* closeCanvas = MakeCanvas(scene, "SlotCloseCanvas", SlotSceneInstaller::kCloseCanvasOrder);
  ui::ButtonParts close = MakeCallbackButton(*ui::MakeSafeAreaPanel(*closeCanvas), "SlotCloseButton",
                                             RectTransform::At({0, 0}, {120, 190}, {170, 110}), "閉じる", 42,
                                             ui::palette::kMuted, [&manager] { manager.CloseSlot(); });
  close.image->cornerRadius = 55;
  // Placed on the canvas and not on the button it hides, so it stays active to bring the button
  // back.
  closeCanvas->AddComponent<HiddenInPhase>(manager, close.object, SlotPhase::ShowResultPopup);
}

}  // namespace zorbel
