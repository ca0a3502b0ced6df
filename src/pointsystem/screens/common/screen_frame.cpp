/*
 * Builds the fixed part of a screen in the given scene and returns pointers to what the caller
 * goes on to fill or wire. The camera and canvas come first, then the backdrop, band and body as
 * children of the canvas. In these rects y grows downwards, so anchor y 0 is the top edge.
 */
#include "pointsystem/screens/common/screen_frame.h"

#include "kit/render3d/renderers.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "ui/ui_builder.h"
#include "ui/layers.h"

namespace zorbel::screens {

using kit::RectTransform;
using ui::Hex;

ScreenFrame ScreenFrame::Build(kit::Scene& scene, const std::string& title) {
  ScreenFrame frame;
  auto* camera = scene.CreateObject("Main Camera")->AddComponent<kit::CameraComponent>();
  camera->clearColor = Hex(ui::palette::kBand);

  frame.canvas = scene.CreateObject("Canvas");
  frame.canvas->AddComponent<kit::Canvas>()->sortingOrder = ui::Order(ui::Layer::Hud);
  // The backdrop covers the whole canvas, so it is taken out of raycasts and does not catch
  // touches.
  ui::MakePanel(*frame.canvas, "Backdrop", RectTransform::Fill(), Hex(0xF3EBDD), 0)
      ->GetComponent<kit::UiImage>()
      ->raycastTarget = false;

  RectTransform band;
  band.anchorMin = {0, 0};
  band.anchorMax = {1, 0};
  band.pivot = {0.5f, 0};
  band.sizeDelta = {0, kBandHeight};
  kit::GameObject* top = ui::MakePanel(*frame.canvas, "TitleBand", band, Hex(ui::palette::kBand), 0);
  ui::MakeText(*top, "Title", RectTransform::Fill(), title, 60, Hex(0xFFFFFF), true);
  ui::ButtonParts back = ui::MakeButton(*top, "BackButton", RectTransform::At({0, 0.5f}, {130, 0}, {200, 110}), "戻る",
                                        44, Hex(ui::palette::kAccent), Hex(ui::palette::kInk));
  frame.backButton = back.button;

  // The body is 180 shorter than the canvas and its centre sits 90 lower, so its top meets the
  // band while its bottom stays on the canvas edge.
  RectTransform bodyRect = RectTransform::Fill();
  bodyRect.anchoredPosition = {0, kBandHeight / 2};
  bodyRect.sizeDelta = {0, -kBandHeight};
  frame.body = frame.canvas->CreateChild("Body");
  frame.body->Rect() = bodyRect;
  return frame;
}

}  // namespace zorbel::screens
