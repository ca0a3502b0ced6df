// The interface's last layout outlives objects destroyed before the next one
// (a scene replaced, a popup removed): queries made in between must skip them.
#include <gtest/gtest.h>

#include "kit/scene/scene_manager.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_system.h"

namespace kit {
namespace {

void BuildButtonScene(Scene& scene) {
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* button = canvas->CreateChild("OldButton");
  button->Rect() = RectTransform::At({0.5f, 0.5f}, {0, 0}, {400, 200});
  button->AddComponent<UiImage>();
  button->AddComponent<Button>();
}

TEST(UiSystemLifetime, QueriesBetweenASceneChangeAndTheNextLayoutSkipTheOldScene) {
  SceneManager scenes;
  scenes.Register("First", BuildButtonScene);
  scenes.Register("Second", [](Scene&) {});
  scenes.LoadScene("First");
  scenes.Update(0);
  UiSystem ui(scenes);
  ui.Layout({1080, 1920});
  ASSERT_EQ(ui.InteractiveNodes().size(), 1u);

  scenes.LoadScene("Second");
  scenes.Update(0);  // the first scene's objects are gone now
  EXPECT_TRUE(ui.InteractiveNodes().empty());
  EXPECT_EQ(ui.HitTest({540, 960}), nullptr);
  EXPECT_FALSE(ui.WindowRectOf("OldButton").has_value());

  ui.Layout({1080, 1920});
  EXPECT_TRUE(ui.InteractiveNodes().empty());
}

}  // namespace
}  // namespace kit
