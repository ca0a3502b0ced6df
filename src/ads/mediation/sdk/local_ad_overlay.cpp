/*
 * Builds the advert views once in Awake and afterwards only shows, hides, places and relabels them
 * from the SDK's state. Data runs from the SDK to the views through Sync, which is called again
 * whenever the SDK announces a change. Taps run the other way: the buttons call the SDK's click
 * and close methods and leave the views alone. Update ticks the SDK and then refits the rectangle
 * each frame, since the game's controls can move without an SDK change.
 */
#include "ads/mediation/sdk/local_ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "kit/app/engine.h"
#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_system.h"
#include "kit/ui/ui_text.h"
#include "ui/ui_builder.h"

namespace zorbel::ads {
namespace {

using kit::Color;
using kit::RectTransform;

// The test creatives' colours.
const Color kScrim = Color::FromHex(0x000000, 0.92f);
const Color kCreativeTop = Color::FromHex(0x3A7BD5);
const Color kCreativeBottom = Color::FromHex(0x00D2A0);
const Color kInk = Color::FromHex(0xFFFFFF);
const Color kTagColor = Color::FromHex(0xFFD23F);
const Color kTagInk = Color::FromHex(0x222222);

// Decorations pass false for catchesTouches, so that a tap on them reaches the button panel
// behind.
kit::GameObject* Panel(kit::GameObject& parent, const std::string& name, const RectTransform& rect, Color color,
                       float radius, bool catchesTouches = true) {
  kit::GameObject* obj = parent.CreateChild(name);
  obj->Rect() = rect;
  auto* image = obj->AddComponent<kit::UiImage>();
  image->color = color;
  image->cornerRadius = radius;
  image->raycastTarget = catchesTouches;
  return obj;
}

kit::UiText* Text(kit::GameObject& parent, const std::string& name, const RectTransform& rect, const std::string& text,
                  float size, Color color, bool bold = true) {
  kit::GameObject* obj = parent.CreateChild(name);
  obj->Rect() = rect;
  auto* label = obj->AddComponent<kit::UiText>(text, size, color);
  if (bold) label->style.weight = kit::FontWeight::Bold;
  return label;
}

// The small "Ad" tag every creative carries.
void AdTag(kit::GameObject& parent, kit::Vec2 at) {
  kit::GameObject* tag = Panel(parent, "AdTag", RectTransform::At({0, 0}, at, {96, 52}, {0, 0}), kTagColor, 10, false);
  Text(*tag, "Label", RectTransform::Fill(), "広告", 32, kTagInk);
}

// Rounds up, so 2.3 s left reads 3; the tiny subtraction keeps a value such as 3.0000001 from
// reading 4.
std::string Seconds(double left) { return std::to_string(static_cast<int>(std::ceil(left - 1e-6))); }

}  // namespace

// The SDK exists from construction, so Sdk() can be used before Awake; the first Sync picks up
// whatever was set by then.
LocalAdOverlay::LocalAdOverlay(LocalAdSettings settings)
    : _sdk(std::make_unique<LocalMediationSdk>(std::move(settings))) {}

// Build comes first because Sync dereferences the view pointers it fills. The direct Sync sets the
// starting state, as the listener hears only later changes.
void LocalAdOverlay::Awake() {
  gameObject().AddComponent<kit::Canvas>()->sortingOrder = kSortingOrder;
  Build();
  Sync();
  _sdk->SetOnChanged([this] { Sync(); });
}

void LocalAdOverlay::Build() {
  kit::GameObject& root = gameObject();
  // The banner and the rectangle keep clear of a notch and of the home bar,
  // as the platform's own advert views do; so do the full-screen advert's
  // countdown and close control.
  kit::GameObject& safe = *ui::MakeSafeAreaPanel(root);

  // Footer banner: a strip along the bottom of the safe area.
  _banner =
      Panel(safe, "AdBanner", RectTransform::At({0.5f, 1}, {0, 0}, {1080, kBannerHeight}, {0.5f, 1}), kCreativeTop, 0);
  _banner->AddComponent<kit::Button>()->pressedScale = 1.0f;
  Panel(*_banner, "Stripe", RectTransform::At({0, 0.5f}, {40, 0}, {110, 110}, {0, 0.5f}), kCreativeBottom, 24, false);
  _bannerText =
      Text(*_banner, "Label", RectTransform::At({0.5f, 0.5f}, {60, 0}, {760, 110}), "テスト広告  ZORBEL ADS", 48, kInk);
  AdTag(*_banner, {10, 8});
  _subscriptions +=
      _banner->GetComponent<kit::Button>()->OnClick().Subscribe([this](const kit::Unit&) { _sdk->ClickBanner(); });

  // Medium rectangle.
  _rectangle =
      Panel(safe, "AdRectangle", RectTransform::At({0.5f, 1}, {0, 0}, {kRectangleWidth, kRectangleHeight}, {0.5f, 1}),
            kCreativeBottom, 16);
  _rectangle->AddComponent<kit::Button>()->pressedScale = 1.0f;
  Panel(*_rectangle, "Art", RectTransform::At({0.5f, 0}, {0, 60}, {600, 300}, {0.5f, 0}), kCreativeTop, 30, false);
  Text(*_rectangle, "Label", RectTransform::At({0.5f, 0}, {0, 210}, {600, 100}), "テスト広告", 64, kInk);
  _rectangleText =
      Text(*_rectangle, "Size", RectTransform::At({0.5f, 1}, {0, -130}, {640, 70}), "300 × 250", 44, kInk, false);
  Text(*_rectangle, "Call", RectTransform::At({0.5f, 1}, {0, -60}, {640, 70}), "タップして詳しく", 40, kInk, false);
  AdTag(*_rectangle, {12, 12});
  _subscriptions += _rectangle->GetComponent<kit::Button>()->OnClick().Subscribe(
      [this](const kit::Unit&) { _sdk->ClickRectangle(); });

  // Full-screen advert: a scrim over the whole game with the creative,
  // its countdown and the close control.
  _fullscreen = Panel(root, "AdFullscreen", RectTransform::Fill(), kScrim, 0);
  // The scrim fills the root, screen edges included, while its contents sit in a safe-area panel
  // of their own.
  kit::GameObject& fullSafe = *ui::MakeSafeAreaPanel(*_fullscreen);
  kit::GameObject* creative =
      Panel(fullSafe, "AdCreative", RectTransform::At({0.5f, 0.5f}, {0, 40}, {940, 1400}), kCreativeTop, 40);
  creative->AddComponent<kit::Button>()->pressedScale = 1.0f;
  Panel(*creative, "Lower", RectTransform::At({0.5f, 1}, {0, 0}, {940, 560}, {0.5f, 1}), kCreativeBottom, 40, false);
  Panel(*creative, "Icon", RectTransform::At({0.5f, 0}, {0, 200}, {300, 300}, {0.5f, 0}), kInk.WithAlpha(0.9f), 70,
        false);
  Text(*creative, "IconMark", RectTransform::At({0.5f, 0}, {0, 350}, {300, 300}), "Z", 200, kCreativeTop);
  Text(*creative, "Title", RectTransform::At({0.5f, 0}, {0, 640}, {880, 120}), "テスト広告", 96, kInk);
  _formatText = Text(*creative, "Format", RectTransform::At({0.5f, 0}, {0, 760}, {880, 80}), "", 48, kInk, false);
  Text(*creative, "Note", RectTransform::At({0.5f, 1}, {0, -180}, {880, 80}), "ZORBEL ADS テスト配信", 44, kInk, false);
  AdTag(*creative, {20, 20});
  _subscriptions +=
      creative->GetComponent<kit::Button>()->OnClick().Subscribe([this](const kit::Unit&) { _sdk->ClickFullscreen(); });
  _countdownText = Text(fullSafe, "AdCountdown", RectTransform::At({0.5f, 0}, {0, 90}, {700, 80}), "", 44, kInk);
  kit::GameObject* close =
      Panel(fullSafe, "AdCloseButton", RectTransform::At({1, 0}, {-90, 90}, {120, 120}), kInk.WithAlpha(0.25f), 60);
  close->AddComponent<kit::Button>();
  Text(*close, "Label", RectTransform::Fill(), "×", 80, kInk);
  _closeButton = close;
  _subscriptions +=
      close->GetComponent<kit::Button>()->OnClick().Subscribe([this](const kit::Unit&) { _sdk->CloseFullscreen(); });
}

void LocalAdOverlay::Update(float) {
  // The tick goes first: a Sync it sets off puts the rectangle back at offset 0 and may activate
  // it, and the fitting below must have the last word on both.
  _sdk->Tick();
  KeepRectangleClear();
}

// Works in window pixels: starts from the full-size rectangle, lowers its top edge past each live
// control in the way, and turns the height left into a scale. Only a rectangle at the bottom is
// fitted; at the other positions it keeps its full size.
void LocalAdOverlay::KeepRectangleClear() {
  constexpr float kControlGap = 88;  // canvas units: 44 px at 540 pixels across
  constexpr float kSmallest = 0.5f;
  // Undoes the last frame's shrinking before any early return, or a rectangle moved to the centre
  // would stay small.
  _rectangle->transform.localScale = {1, 1, 1};
  const auto* rect = _sdk->Rectangle();
  _rectangle->SetActive(rect && rect->loaded && rect->shown);
  kit::Engine* engine = kit::Engine::Current();
  if (!engine || !rect || !rect->loaded || !rect->shown || rect->position != AdViewPosition::BottomCenter) return;
  const auto* banner = _sdk->Banner();
  const bool onBanner = _banner->ActiveSelf() && banner && banner->position == AdViewPosition::BottomCenter;
  // Negative y is up from the bottom anchor, so the rectangle's lower edge rests on the banner's
  // upper edge.
  _rectangle->Rect().anchoredPosition = {0, onBanner ? -kBannerHeight : 0};
  kit::UiSystem& ui = engine->Ui();
  const std::optional<kit::Rect> area = ui.WindowRectOf(_rectangle->Parent());
  if (!area) return;
  const float k = ui.CanvasScale(), gap = kControlGap * k, height = kRectangleHeight * k;
  const float bottom = area->y + area->h - (onBanner ? kBannerHeight * k : 0);
  const float width = kRectangleWidth * k, left = area->x + (area->w - width) / 2;
  float top = bottom - height;
  for (const kit::UiNodeInfo& node : ui.InteractiveNodes()) {
    const kit::Rect& r = node.rect;
    // Skips controls wholly left or right of the full-width column, those ending at least the gap
    // above the current top, and those starting at or below the bottom edge.
    if (r.x >= left + width || r.x + r.w <= left || r.y + r.h + gap <= top || r.y >= bottom) continue;
    // Only a control a tap reaches now counts, not one under a popup's shade.
    bool live = false;
    // The hit may be a child such as a button's label, so the walk goes up the parents until a
    // name matches the node's.
    for (kit::GameObject* o = ui.HitTestBeneath({r.x + r.w / 2, r.y + r.h / 2}, gameObject()); o && !live;
         o = o->Parent())
      live = o->Name() == node.name;
    if (live) top = std::max(top, r.y + r.h + gap);
  }
  // With k = 1 and the bottom at 1770, the full-size top is 1170. A control ending at 1232 lowers
  // it to 1320, leaving 450 of 600: scale 0.75. One ending at 1400 leaves 282, scale 0.47, and the
  // rectangle is hidden. A negative scale, from a control reaching past the bottom, hides it too.
  const float scale = std::min(1.0f, (bottom - top) / height);
  _rectangle->SetActive(scale >= kSmallest);
  // The pivot is at the bottom centre, so shrinking keeps the lower edge in place and pulls in the
  // top and sides.
  _rectangle->transform.localScale = {scale, scale, 1};
}

// Copies the SDK's state into the views. The countdown text is written only here, so it moves on
// only when the SDK announces a change.
void LocalAdOverlay::Sync() {
  // Anchor and pivot share one point, so offset 0 puts the view flush with that edge of its
  // parent, or in its middle.
  auto place = [](kit::GameObject& view, AdViewPosition position) {
    RectTransform& r = view.Rect();
    switch (position) {
      case AdViewPosition::BottomCenter:
        r.anchorMin = r.anchorMax = r.pivot = {0.5f, 1};
        break;
      case AdViewPosition::Centered:
        r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
        break;
      case AdViewPosition::TopCenter:
        r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0};
        break;
    }
    r.anchoredPosition = {0, 0};
  };
  // Without the user's consent the network serves adverts that are not
  // personalised; the test creatives say which kind they are.
  const bool personalised = _sdk->Personalised();
  _bannerText->text = personalised ? "テスト広告  ZORBEL ADS" : "テスト広告  パーソナライズなし";
  _rectangleText->text = personalised ? "300 × 250" : "300 × 250  パーソナライズなし";
  const auto* banner = _sdk->Banner();
  _banner->SetActive(banner && banner->loaded && banner->shown);
  if (banner) place(*_banner, banner->position);
  const auto* rect = _sdk->Rectangle();
  _rectangle->SetActive(rect && rect->loaded && rect->shown);
  if (rect) place(*_rectangle, rect->position);

  auto full = _sdk->FullscreenOnScreen();
  _fullscreen->SetActive(full.has_value());
  if (!full) return;
  const bool rewarded = full->format == LocalMediationSdk::Fullscreen::Rewarded;
  _formatText->text = rewarded ? "動画広告（リワード）" : "インタースティシャル広告";
  if (rewarded) {
    // The same secondsLeft reads as the time to the reward here and as the time to closing for an
    // interstitial.
    _countdownText->text =
        full->rewardEarned ? "ごほうびを獲得しました" : "あと " + Seconds(full->secondsLeft) + " 秒でごほうび";
  } else {
    _countdownText->text = full->closable ? "" : Seconds(full->secondsLeft) + " 秒後に閉じられます";
  }
  _closeButton->SetActive(full->closable);
}

}  // namespace zorbel::ads
