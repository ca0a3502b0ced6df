#pragma once
// The layout of a message popup of the package (title, wrapped message over a
// dim background), for GenericPopup and the popups of its kind. A tap
// anywhere, on the box or around it, closes it: the popup's whole area is the
// background button, named `closeButtonName`.
#include <string>

#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/screens/common/generic_popup.h"
#include "ui/ui_builder.h"

namespace zorbel::screens {

template <class Popup>
Popup* BuildMessagePopup(kit::GameObject& canvas, const std::string& name, const std::string& closeButtonName) {
  using kit::RectTransform;
  ui::PopupShell shell = ui::MakePopupShell(canvas, name, {860, 560});
  shell.root->SetName(closeButtonName);
  ui::AddPanel(*shell.root, ui::Hex(0x000000, 0.0f), 0);  // the button's hit area
  auto* background = shell.root->AddComponent<kit::Button>();
  background->pressedScale = 1.0f;
  kit::UiText* title = ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 80}, {760, 80}), "", 50,
                                    ui::Hex(ui::palette::kInk), true);
  RectTransform messageRect = RectTransform::Fill(50);
  messageRect.anchoredPosition = {0, 40};
  messageRect.sizeDelta = {-100, -180};
  kit::UiText* message = ui::MakeText(*shell.panel, "Message", messageRect, "", 44, ui::Hex(ui::palette::kInk));
  message->wrap = true;
  ui::MakeText(*shell.panel, "Hint", RectTransform::At({0.5f, 1}, {0, -60}, {760, 60}), "画面をタップして閉じる", 32,
               ui::Hex(ui::palette::kMuted));
  auto* popup = shell.root->AddComponent<Popup>(GenericPopup::Parts{title, message, background, shell.panel});
  popup->Initialize();
  return popup;
}

}  // namespace zorbel::screens
