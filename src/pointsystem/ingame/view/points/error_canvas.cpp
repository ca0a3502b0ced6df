#include "pointsystem/ingame/view/points/error_canvas.h"

#include "ui/callback_button.h"
#include "ui/ui_builder.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/flow/point_system_view.h"
#include "pointsystem/ingame/view/points/error_message_view.h"

namespace zorbel {

using kit::RectTransform;

ErrorMessageView* CreateErrorCanvas(kit::Scene& scene, const std::string& message) {
  kit::GameObject* canvas = scene.CreateObject("PointSystemErrorCanvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = kPointSystemErrorCanvasOrder;
  ui::PopupShell shell = ui::MakePopupShell(*canvas, "ErrorMessagePopup", {860, 720});
  auto* view = shell.root->AddComponent<ErrorMessageView>();
  view->SetParts(shell.background, shell.panel);
  view->owner = canvas;
  ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 95}, {780, 80}), "通信エラー", 58,
               kit::Color::FromHex(ui::palette::kDanger), true);
  kit::UiText* hint =
      ui::MakeText(*shell.panel, "Hint", RectTransform::At({0.5f, 0}, {0, 230}, {760, 120}),
                   "通信環境をご確認のうえ、もう一度お試しください。", 40, kit::Color::FromHex(ui::palette::kInk));
  hint->wrap = true;
  // The client's own words about the failure, for a player reporting it.
  view->messageText = ui::MakeText(*shell.panel, "Message", RectTransform::At({0.5f, 0}, {0, 400}, {760, 140}), "", 30,
                                   kit::Color::FromHex(ui::palette::kMuted));
  view->messageText->wrap = true;
  ui::ButtonParts close =
      ui::MakeButton(*shell.panel, "ErrorMessagePopupCloseButton", RectTransform::At({0.5f, 1}, {0, -95}, {380, 110}),
                     "閉じる", 46, kit::Color::FromHex(ui::palette::kMuted), kit::Color::FromHex(0xFFFFFF));
  close.object->AddComponent<CallbackButton>([view] { view->Close(); });
  view->SetMessage(message);
  return view;
}

void ErrorCanvasSpawner::Start() {
  using Qz::PointSystem::Shared::PointSystemError;
  using Qz::PointSystem::Shared::PSRequestError;
  _subscriptions += _errors.OnRequestError().Subscribe([this](const PSRequestError& e) { Open(e.ErrorMessage()); });
  _subscriptions += _errors.OnPointSystemError().Subscribe(
      [this](const PointSystemError& e) { Open(PointSystemView::PointSystemErrorText(e.ErrorCode())); });
}

void ErrorCanvasSpawner::Open(const std::string& message) {
  if (kit::Scene* scene = gameObject().GetScene()) CreateErrorCanvas(*scene, message);
}

}  // namespace zorbel
