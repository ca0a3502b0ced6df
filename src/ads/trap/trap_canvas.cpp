#include "ads/trap/trap_canvas.h"

#include "kit/ui/canvas.h"
#include "kit/ui/ui_text.h"
#include "ui/callback_button.h"
#include "ui/ui_builder.h"

namespace zorbel {

using kit::RectTransform;
using ui::Hex;

TrapAdView* MakeTrapCanvas(kit::Scene& scene) {
  kit::GameObject* canvas = scene.CreateObject("TrapCanvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = kTrapCanvasSortingOrder;
  auto* view = canvas->AddComponent<TrapAdView>();
  ui::MakePanel(*canvas, "TrapBackground", RectTransform::Fill(), Hex(ui::palette::kBand, 0.94f), 0);
  ui::MakeText(*canvas, "TrapTitle", RectTransform::At({0.5f, 0.5f}, {0, -420}, {900, 90}), "おすすめ", 60,
               Hex(0xFFFFFF), true);
  kit::GameObject* slot = ui::MakePanel(*canvas, "TrapFrame", RectTransform::At({0.5f, 0.5f}, {0, 0}, {760, 640}),
                                        Hex(0xFFFFFF, 0.08f), 24);
  ui::MakeText(*slot, "TrapFrameText", RectTransform::Fill(), "スポンサー", 40, Hex(0xFFFFFF, 0.5f));
  ui::ButtonParts close =
      ui::MakeButton(*canvas, "TrapCloseButton", RectTransform::At({0.5f, 0.5f}, {0, 420}, {420, 120}), "閉じる", 48,
                     Hex(ui::palette::kMuted), Hex(0xFFFFFF));
  close.object->AddComponent<CallbackButton>([view] { view->Close(); });
  return view;
}

}  // namespace zorbel
