/*
 * Each helper creates a child node, writes its rectangle and then adds components, and the larger
 * helpers are put together from the smaller ones. A popup shell, for instance, is a full-screen
 * root holding a dimming panel and a safe-area node, with the card inside that node. The two
 * safe-area functions build nothing: they read the running engine's window and platform anew at
 * each call and turn pixels into canvas units by dividing by the canvas scale.
 */
#include "ui/ui_builder.h"

#include <algorithm>

#include "kit/app/engine.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "ui/qz_safe_area.h"

namespace zorbel::ui {

kit::UiImage* AddPanel(kit::GameObject& obj, kit::Color color, float cornerRadius) {
  auto* image = obj.AddComponent<kit::UiImage>();
  image->color = color;
  image->cornerRadius = cornerRadius;
  return image;
}

kit::GameObject* MakePanel(kit::GameObject& parent, const std::string& name, const kit::RectTransform& rect,
                           kit::Color color, float cornerRadius) {
  kit::GameObject* obj = parent.CreateChild(name);
  obj->Rect() = rect;
  AddPanel(*obj, color, cornerRadius);
  return obj;
}

kit::UiText* MakeText(kit::GameObject& parent, const std::string& name, const kit::RectTransform& rect,
                      const std::string& text, float size, kit::Color color, bool bold) {
  kit::GameObject* obj = parent.CreateChild(name);
  obj->Rect() = rect;
  auto* label = obj->AddComponent<kit::UiText>(text, size, color);
  if (bold) label->style.weight = kit::FontWeight::Bold;
  return label;
}

ButtonParts MakeButton(kit::GameObject& parent, const std::string& name, const kit::RectTransform& rect,
                       const std::string& label, float textSize, kit::Color color, kit::Color textColor) {
  ButtonParts parts;
  parts.object = parent.CreateChild(name);
  parts.object->Rect() = rect;
  // The corner radius is 30% of the size offset's height, so a button 100 units high gets corners
  // of 30. That offset is the real height only if the anchors do not stretch vertically.
  parts.image = AddPanel(*parts.object, color, rect.sizeDelta.y * 0.3f);
  parts.button = parts.object->AddComponent<kit::Button>();
  parts.label = MakeText(*parts.object, "Label", kit::RectTransform::Fill(), label, textSize, textColor, true);
  return parts;
}

kit::GameObject* MakeSafeAreaPanel(kit::GameObject& parent, const std::string& name) {
  kit::GameObject* safe = parent.CreateChild(name);
  safe->Rect() = kit::RectTransform::Fill();
  // With autoAdjust on, Awake does not fit, so the node covers its whole parent until the first
  // Update.
  safe->AddComponent<QzSafeArea>(true);
  return safe;
}

float SafeAreaTopInset() {
  kit::Engine* engine = kit::Engine::Current();
  if (!engine) return 0;
  const kit::Vec2 window = engine->GetWindow().Size();
  if (window.x <= 0 || window.y <= 0) return 0;
  const kit::Rect safe = engine->GetPlatform().SafeArea(window);
  // The platform answers in pixels and RootRect in canvas units, hence the division of the first
  // alone. At scale 2 a notch of 120 pixels over a column starting at 0 gives 60.
  return std::max(0.0f, safe.y / kit::Canvas::Scale(window) - kit::Canvas::RootRect(window).y);
}

float SafeAreaHeight() {
  kit::Engine* engine = kit::Engine::Current();
  if (!engine) return kit::Canvas::kReferenceHeight;
  const kit::Vec2 window = engine->GetWindow().Size();
  if (window.x <= 0 || window.y <= 0) return kit::Canvas::kReferenceHeight;
  const kit::Rect safe = engine->GetPlatform().SafeArea(window);
  const float k = kit::Canvas::Scale(window);
  const kit::Rect column = kit::Canvas::RootRect(window);
  // The overlap of safe area and column, in canvas units. At scale 2, a safe area from 100 to 1900
  // pixels spans 50 to 950; a column from 0 to 960 leaves 900.
  const float top = std::max(safe.y / k, column.y), bottom = std::min((safe.y + safe.h) / k, column.y + column.h);
  return std::max(0.0f, bottom - top);
}

// The card sits 75 units, half the banner's 150, above the safe area's centre. In a safe area 1800
// high that reaches the canvas's bottom, the centre moves from 900 to 825, the middle of the 1650
// left above the banner.
PopupShell MakePopupShell(kit::GameObject& parent, const std::string& name, kit::Vec2 panelSize) {
  PopupShell shell;
  shell.root = parent.CreateChild(name);
  shell.root->Rect() = kit::RectTransform::Fill();
  shell.background =
      MakePanel(*shell.root, "Background", kit::RectTransform::Fill(), kit::Color{0.03f, 0.04f, 0.1f, 0.7f}, 0);
  // The card lies in the screen's safe area; the dimming covers the whole screen.
  shell.panel = MakePanel(*MakeSafeAreaPanel(*shell.root), "Panel",
                          kit::RectTransform::At({0.5f, 0.5f}, {0, -kFooterBannerHeight / 2}, panelSize),
                          kit::Color::FromHex(palette::kPanel), 48);
  return shell;
}

}  // namespace zorbel::ui
