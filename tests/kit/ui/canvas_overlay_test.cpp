// A scene opened over another: a disabled canvas stops drawing and taking
// touches, and the 3D pass looks through the deepest camera.
#include <gtest/gtest.h>

#include "kit/render3d/renderers.h"
#include "kit/render3d/scene_renderer.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_system.h"

namespace kit {
namespace {

// The button covers x 340 to 740 and y 860 to 1060, so a touch at (540, 960) lies on it and misses
// purely because the canvas is disabled. Layout runs again after each switch of `enabled`, as the
// queries answer from the last layout.
TEST(CanvasOverlay, ADisabledCanvasIsNeitherHitNorListedAndComesBack) {
  SceneManager scenes;
  scenes.Register("Under", [](Scene& scene) {
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* button = canvas->CreateChild("UnderButton");
    button->Rect() = RectTransform::At({0.5f, 0.5f}, {0, 0}, {400, 200});
    button->AddComponent<UiImage>();
    button->AddComponent<Button>();
  });
  scenes.LoadScene("Under");
  scenes.Update(0);
  UiSystem ui(scenes);
  auto* canvas = scenes.FindObject("Canvas")->GetComponent<Canvas>();
  canvas->enabled = false;
  ui.Layout({1080, 1920});
  EXPECT_TRUE(ui.InteractiveNodes().empty());
  EXPECT_EQ(ui.HitTest({540, 960}), nullptr);
  canvas->enabled = true;
  ui.Layout({1080, 1920});
  EXPECT_EQ(ui.InteractiveNodes().size(), 1u);
}

// Both cameras are active after the additive load, so depth decides: 1 beats the default of the
// lower scene's camera.
TEST(CanvasOverlay, TheDeepestActiveCameraWins) {
  SceneManager scenes;
  scenes.Register("Under", [](Scene& scene) { scene.CreateObject("UnderCamera")->AddComponent<CameraComponent>(); });
  scenes.Register("Over",
                  [](Scene& scene) { scene.CreateObject("OverCamera")->AddComponent<CameraComponent>()->depth = 1; });
  scenes.LoadScene("Under");
  scenes.Update(0);
  const CameraComponent* under = scenes.FindObject("UnderCamera")->GetComponent<CameraComponent>();
  EXPECT_EQ(SceneRenderer::FindCamera(scenes), under);
  scenes.LoadScene("Over", LoadSceneMode::Additive);
  scenes.Update(0);
  const CameraComponent* over = scenes.FindObject("OverCamera")->GetComponent<CameraComponent>();
  EXPECT_EQ(SceneRenderer::FindCamera(scenes), over);
  // Takes effect without another Update: an inactive camera no longer counts, whatever its depth,
  // and the choice falls back to the scene below. FindCamera therefore has to look at the current
  // state on each call instead of keeping its last answer.
  scenes.FindObject("OverCamera")->SetActive(false);
  EXPECT_EQ(SceneRenderer::FindCamera(scenes), under);
}

}  // namespace
}  // namespace kit
