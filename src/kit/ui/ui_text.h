#pragma once
// A text block placed in its rectangle by the style's alignment (left/centre/
// right, top/middle/bottom); wraps at the rectangle's width when asked.
#include <string>

#include "kit/render/renderer.h"
#include "kit/ui/ui_element.h"

namespace kit {

class UiText : public UiElement {
 public:
  std::string text;
  TextStyle style;
  bool wrap = false;

  UiText() = default;
  UiText(std::string t, float size, Color color, HAlign h = HAlign::Center, VAlign v = VAlign::Middle)
      : text(std::move(t)) {
    style.pixel_size = size;
    style.color = color;
    style.h_align = h;
    style.v_align = v;
  }
  void Draw(Renderer& renderer, const Rect& rect, float alpha_product) override {
    DrawScaled(renderer, rect, alpha_product, 1.0f);
  }
  // The text grows and shrinks with its node, as the panels around it do.
  void DrawScaled(Renderer& renderer, const Rect& rect, float alpha_product, float scale) override;
};

}  // namespace kit
