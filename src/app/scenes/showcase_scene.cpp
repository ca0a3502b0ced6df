/*
 * Builds a small scene with a camera, one sphere, a title and a button, then adds a component that
 * links the button to the sphere. The component subscribes to the button in Start, and each click
 * writes the next colour of a fixed table into the sphere's renderer. It keeps plain pointers to
 * both, so they have to exist before it is created and stay alive while clicks can arrive.
 */
#include "app/scenes/showcase_scene.h"

#include "kit/render3d/renderers.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "ui/layers.h"

namespace zorbel {
namespace {

// Turns the sphere through a few colours on every tap.
class ColourCycler : public kit::Component {
 public:
  ColourCycler(kit::SphereRenderer* sphere, kit::Button* button) : sphere_(sphere), button_(button) {}
  void Start() override {
    sub_ = button_->OnClick().Subscribe([this](const kit::Unit&) {
      static const unsigned kColours[] = {0xE85D75, 0x4FB3E8, 0x7BD389, 0xF2C14E};
      // Steps before reading and wraps at the table's size: the first tap goes from 0 to 1
      // (0x4FB3E8), the fourth from 3 back to 0. The 4 must follow the length of kColours.
      index_ = (index_ + 1) % 4;
      sphere_->color = kit::Color::FromHex(kColours[index_]);
    });
  }

 private:
  kit::SphereRenderer* sphere_;
  kit::Button* button_;
  kit::Subscription sub_;
  int index_ = 0;
};

}  // namespace

void BuildShowcaseScene(kit::Scene& scene) {
  // Camera looking at the origin from the front.
  auto* cam = scene.CreateObject("Main Camera")->AddComponent<kit::CameraComponent>();
  cam->camera.position = {0, 0, -10};
  cam->clearColor = kit::Color::FromHex(0x1B2440);

  // The sphere.
  kit::GameObject* ball = scene.CreateObject("Sphere");
  ball->transform.localPosition = {0, 0.6f, 0};
  auto* sphere = ball->AddComponent<kit::SphereRenderer>();
  sphere->radius = 1.4f;
  // Equals kColours[0], matching the cycler's starting index of 0, so the first tap shows a
  // different colour.
  sphere->color = kit::Color::FromHex(0xE85D75);

  // UI: greeting and a button.
  kit::GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = ui::Order(ui::Layer::Hud);

  kit::GameObject* title = canvas->CreateChild("Title");
  title->Rect() = kit::RectTransform::At({0.5f, 0}, {0, 260}, {1000, 140});
  title->AddComponent<kit::UiText>("こんにちは、ゾーベルへようこそ", 64, kit::Color{1, 1, 1, 1});

  kit::GameObject* button_obj = canvas->CreateChild("ColourButton");
  button_obj->Rect() = kit::RectTransform::At({0.5f, 1}, {0, -320}, {560, 150});
  auto* bg = button_obj->AddComponent<kit::UiImage>();
  bg->color = kit::Color::FromHex(0xF2C14E);
  bg->cornerRadius = 60;
  auto* button = button_obj->AddComponent<kit::Button>();
  kit::GameObject* label = button_obj->CreateChild("Label");
  label->Rect() = kit::RectTransform::Fill();
  label->AddComponent<kit::UiText>("色を変える", 56, kit::Color::FromHex(0x1B2440));

  scene.CreateObject("ColourCycler")->AddComponent<ColourCycler>(sphere, button);
}

}  // namespace zorbel
