#pragma once
// A coloured rounded panel or a texture, optionally filled only partly from
// the left (gauges) and outlined.
#include <optional>

#include "kit/render/renderer.h"
#include "kit/ui/ui_element.h"

namespace kit {

class UiImage : public UiElement {
 public:
  Color color{1, 1, 1, 1};
  TextureId texture = kNoTexture;
  float cornerRadius = 0;   // canvas units
  float fillAmount = 1.0f;  // 0..1 from the left
  std::optional<Outline> outline;

  UiImage() { raycastTarget = true; }
  void Draw(Renderer& renderer, const Rect& rect, float alpha_product) override;
};

}  // namespace kit
