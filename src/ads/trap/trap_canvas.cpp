#include "ads/trap/trap_canvas.h"

#include "ads/mediation/sdk/local_ad_overlay.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_text.h"
#include "ui/callback_button.h"
#include "ui/ui_builder.h"

namespace zorbel {

using kit::RectTransform;
using ui::Hex;

namespace {

// Canvas units from the safe area's centre (y down). The frame holds the
// rectangle when it comes to the middle; the close control sits above it,
// where no advert view ever rests: the rectangle in the middle ends 300
// above the centre, and at the bottom (where the popup under the trap may
// keep it when the trap does not use it) it begins 600 above the safe
// area's bottom, well below the centre on any phone.
constexpr float kFrameHeight = 640;
constexpr float kCloseHeight = 120;
// A control keeps 88 canvas units (44 px on a phone 540 pixels across) from an advert.
constexpr float kAdvertGap = 88;
constexpr float kCloseY = -ads::LocalAdOverlay::kRectangleHeight / 2 - kAdvertGap - kCloseHeight / 2;
constexpr float kTitleY = kCloseY - kCloseHeight / 2 - 30 - 45;
static_assert(-kCloseY - kCloseHeight / 2 >= ads::LocalAdOverlay::kRectangleHeight / 2 + kAdvertGap,
              "the close control keeps clear of the rectangle in the middle");

}  // namespace

TrapAdView* MakeTrapCanvas(kit::Scene& scene) {
  kit::GameObject* canvas = scene.CreateObject("TrapCanvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = kTrapCanvasSortingOrder;
  auto* view = canvas->AddComponent<TrapAdView>();
  ui::MakePanel(*canvas, "TrapBackground", RectTransform::Fill(), Hex(ui::palette::kBand, 0.94f), 0);
  kit::GameObject& safe = *ui::MakeSafeAreaPanel(*canvas);
  ui::MakeText(safe, "TrapTitle", RectTransform::At({0.5f, 0.5f}, {0, kTitleY}, {900, 90}), "おすすめ", 60,
               Hex(0xFFFFFF), true);
  ui::ButtonParts close =
      ui::MakeButton(safe, "TrapCloseButton", RectTransform::At({0.5f, 0.5f}, {0, kCloseY}, {420, kCloseHeight}),
                     "閉じる", 48, Hex(ui::palette::kMuted), Hex(0xFFFFFF));
  close.object->AddComponent<CallbackButton>([view] { view->Close(); });
  kit::GameObject* slot = ui::MakePanel(
      safe, "TrapFrame", RectTransform::At({0.5f, 0.5f}, {0, 0}, {760, kFrameHeight}), Hex(0xFFFFFF, 0.08f), 24);
  ui::MakeText(*slot, "TrapFrameText", RectTransform::Fill(), "スポンサー", 40, Hex(0xFFFFFF, 0.5f));
  return view;
}

}  // namespace zorbel
