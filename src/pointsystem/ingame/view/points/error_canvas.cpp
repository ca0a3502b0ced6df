/*
 * Builds the error popup for a failed request and wires its buttons. CreateErrorCanvas makes a
 * fresh canvas, fills a popup shell with title, hint and message texts, and hands them to an
 * ErrorMessageView, which later sizes the panel and closes it. The view also holds the canvas as
 * its owner, so closing the popup ends the whole tree. ErrorCanvasSpawner drives this from the
 * failure stream, one canvas per published failure.
 */
#include "pointsystem/ingame/view/points/error_canvas.h"
#include "kit/log/log.h"

#include "kit/scene/scene_manager.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/view/points/error_message_view.h"
#include "ui/callback_button.h"
#include "ui/ui_builder.h"

namespace zorbel {

using kit::RectTransform;

ErrorMessageView* CreateErrorCanvas(kit::Scene& scene, const RequestFailure& failure) {
  kit::GameObject* canvas = scene.CreateObject("PointSystemErrorCanvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = kPointSystemErrorCanvasOrder;
  ui::PopupShell shell = ui::MakePopupShell(*canvas, "ErrorMessagePopup", {860, 720});
  auto* view = shell.root->AddComponent<ErrorMessageView>();
  view->SetParts(shell.background, shell.panel);
  view->owner = canvas;
  view->titleText = ui::MakeText(*shell.panel, "Title", RectTransform::At({0.5f, 0}, {0, 95}, {780, 80}),
                                 failure.Title(), 58, kit::Color::FromHex(ui::palette::kDanger), true);
  view->hintText = ui::MakeText(*shell.panel, "Hint", RectTransform::At({0.5f, 0}, {0, 230}, {760, 120}),
                                failure.Message(), 40, kit::Color::FromHex(ui::palette::kInk));
  view->hintText->wrap = true;
  // The client's own words about the failure, for a player reporting it.
  view->messageText = ui::MakeText(*shell.panel, "Message", RectTransform::At({0.5f, 0}, {0, 400}, {760, 140}), "", 30,
                                   kit::Color::FromHex(ui::palette::kMuted));
  view->messageText->wrap = true;
  // "閉じる" alone, or beside "リトライ" when the request may be sent again.
  const bool retry = failure.CanRetry();
  // Alone, the close button sits in the centre. Beside retry, the two 380-wide buttons are centred
  // at -205 and 205, so their inner edges lie at -15 and 15, a gap of 30.
  const float closeX = retry ? -205.0f : 0.0f;
  ui::ButtonParts close = ui::MakeButton(*shell.panel, "ErrorMessagePopupCloseButton",
                                         RectTransform::At({0.5f, 1}, {closeX, -95}, {380, 110}), "閉じる", 46,
                                         kit::Color::FromHex(ui::palette::kMuted), kit::Color::FromHex(0xFFFFFF));
  // The callback is copied into the lambda because `failure` is only borrowed for this call, while
  // the tap comes later. Close() returns true once per view, and both buttons go through it, so at
  // most one of close and retry ever runs, however often they are tapped during the hide.
  close.object->AddComponent<CallbackButton>([view, onClose = failure.close] {
    if (view->Close() && onClose) onClose();
  });
  if (retry) {
    ui::ButtonParts again = ui::MakeButton(*shell.panel, "ErrorMessagePopupRetryButton",
                                           RectTransform::At({0.5f, 1}, {205, -95}, {380, 110}), "リトライ", 46,
                                           kit::Color::FromHex(ui::palette::kAccent), kit::Color::FromHex(0xFFFFFF));
    again.object->AddComponent<CallbackButton>([view, onRetry = failure.retry] {
      if (view->Close() && onRetry) onRetry();
    });
  }
  // A transport's own words (curl's, a parser's) are for the log, not for the
  // player; a refusal's code line is ours and stays in small type.
  if (failure.kind == RequestFailure::Kind::Transport) {
    if (!failure.detail.empty()) kit::log::Info("point system: request failed: %s", kit::log::Excerpt(failure.detail).c_str());
    // SetMessage comes last because it measures the hint and message to place them and size the
    // panel. An empty text deactivates the message line, so it takes no room.
    view->SetMessage("");
  } else {
    view->SetMessage(failure.detail);
  }
  return view;
}

ErrorMessageView* CreateErrorCanvas(kit::Scene& scene, const std::string& message) {
  RequestFailure failure;
  failure.detail = message;
  return CreateErrorCanvas(scene, failure);
}

void ErrorCanvasSpawner::Start() {
  _subscriptions += _failures.ObservableFailed().Subscribe([this](const RequestFailure& failure) {
    // The scene is looked up at each failure, not at subscription; without one the failure opens
    // nothing.
    if (kit::Scene* scene = gameObject().GetScene()) CreateErrorCanvas(*scene, failure);
  });
}

}  // namespace zorbel
