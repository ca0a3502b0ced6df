/*
 * Builds the guideline popup's objects under a canvas: the shell with its title, the scroll area
 * with its content object, the close button, and last the component that ties them together. The
 * popup comes back initialized but without text, which the caller gives it through SetMessage.
 */
#include "pointsystem/screens/exchange/guide_line_popup_layout.h"

#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "ui/ui_builder.h"

namespace zorbel::screens {

using kit::RectTransform;
using ui::Hex;

GuideLinePopup* BuildGuideLinePopup(kit::GameObject& canvas, std::function<void(const std::string&)> openUrl) {
  ui::PopupShell shell = ui::MakePopupShell(canvas, "GuideLinePopup", {960, 1500});
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 80}, {860, 90}), "キャンペーンについて", 50,
               Hex(ui::palette::kInk), true);
  kit::GameObject* area = shell.panel->CreateChild("GuideLineScroll");
  // The y value is the area's start, 160, plus half its height of 1100, so it covers 160 to 1260
  // of the 1500 high panel.
  area->Rect() = RectTransform::At({0.5f, 0}, {0, 160 + 550}, {860, 1100});
  ui::AddPanel(*area, Hex(0xFFFFFF, 0.0f), 0);  // catches drags in the gaps
  kit::GameObject* content = area->CreateChild("Content");
  content->Rect() = ScrollView::ContentRect(1100);
  auto* scroll = area->AddComponent<ScrollView>(content);
  kit::TextStyle style;
  style.pixel_size = 36;
  style.color = Hex(ui::palette::kInk);
  ui::ButtonParts close =
      ui::MakeButton(*shell.panel, "GuideLineCloseButton", RectTransform::At({0.5f, 1}, {0, -100}, {420, 120}),
                     "閉じる", 44, Hex(ui::palette::kAccent), Hex(ui::palette::kInk));
  auto* popup =
      shell.root->AddComponent<GuideLinePopup>(GuideLinePopup::Parts{close.button, scroll, style, std::move(openUrl)});
  // Initialize needs the parts in place, because it subscribes to the close button and switches
  // the scroll view off.
  popup->Initialize();
  return popup;
}

}  // namespace zorbel::screens
