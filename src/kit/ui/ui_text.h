#pragma once
// A text block placed in its rectangle by the style's alignment (left/centre/
// right, top/middle/bottom); wraps at the rectangle's width when asked. No
// line is drawn wider than the rectangle: a wrapped text breaks at the line
// breaking rules (kit/render/text_layout.h); a text that does not wrap but
// is wider than its rectangle is drawn smaller until it fits, and wraps when
// it would need to be smaller than kMinFitScale of its size; wrapped lines
// taller than the rectangle are drawn smaller down to that size as well
// (below it they overflow the rectangle's height, never its width).
#include <string>
#include <vector>

#include "kit/render/renderer.h"
#include "kit/ui/ui_element.h"

namespace kit {

class UiText : public UiElement {
 public:
  std::string text;
  TextStyle style;
  bool wrap = false;

  static constexpr float kMinFitScale = 0.6f;

  // How the text is laid out in a rectangle: the style it is drawn with
  // (size scaled and fitted, max_width set when wrapping) and its lines.
  struct Layout {
    TextStyle style;
    std::vector<TextLine> lines;
    float widest = 0;  // UI units, indents included
    float height = 0;  // UI units
  };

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

  // A text whose layout changed is laid out and rasterised ahead, on the
  // renderer's text thread.
  void Prepare(Renderer& renderer, const Rect& rect, float scale) override;

  // The layout DrawScaled uses for `rect` (UI units) at `scale`.
  const Layout& LayoutIn(Renderer& renderer, const Rect& rect, float scale);

 private:
  struct CacheKey {
    std::string text;
    float pixel_size, max_width, box_width, box_height, ui_scale, line_spacing;
    FontWeight weight;
    HAlign h_align;  // the hanging indent is for left-aligned text only
    bool wrap;
    bool operator==(const CacheKey&) const = default;
  };
  CacheKey KeyFor(const Renderer& renderer, const Rect& rect, float scale) const;
  CacheKey cache_key_{};
  Layout cache_;
  bool cached_ = false;
};

}  // namespace kit
