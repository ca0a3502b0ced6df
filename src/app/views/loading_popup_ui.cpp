/*
 * Builds the loading popup's object tree on a canvas of its own and gives the popup component its
 * text and presenter. The presenter is held by reference, so it must outlive the popup.
 */
#include "app/views/loading_popup_ui.h"

#include "kit/scene/game_object.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_text.h"
#include "ui/dialog_step_aside.h"
#include "ui/ui_builder.h"

namespace zorbel {

LoadingPopup* BuildLoadingPopup(kit::Scene& scene, const LoadingPresenter& presenter, int sortingOrder) {
  kit::GameObject* canvas = scene.CreateObject("LoadingCanvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = sortingOrder;
  ui::PopupShell shell = ui::MakePopupShell(*canvas, "LoadingPopup", {860, 260});
  kit::UiText* text = ui::MakeText(*shell.panel, "LoadingText", kit::RectTransform::Fill(), LoadingPopup::BASE_TEXT, 46,
                                   kit::Color::FromHex(ui::palette::kInk));
  auto* popup = shell.root->AddComponent<LoadingPopup>(presenter, text);
  // The shell's background and panel reach the popup through this call, not through its
  // constructor.
  popup->SetParts(shell.background, shell.panel);
  // Under an error popup nothing of it shows.
  shell.root->AddComponent<ui::DialogStepAside>();
  return popup;
}

}  // namespace zorbel
