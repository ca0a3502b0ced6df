#pragma once
// An icon painted by our own code (IconCanvas) and drawn tinted over its
// rectangle. The texture is painted at the rectangle's size in window
// pixels, so it is sharp at every window size; it is painted again only when
// the window grows or shrinks a lot. Once the icon is laid out (Prepare) it
// is painted as the renderer's interface work, on its thread beside the
// frame's world drawing, and the draw uploads the result. Not a raycast
// target: taps go to the button under it.
#include <cstdint>
#include <vector>

#include "kit/render/renderer.h"
#include "kit/ui/ui_element.h"
#include "ui/icon_canvas.h"

namespace zorbel::ui {

class IconImage : public kit::UiElement {
 public:
  using Painter = void (*)(IconCanvas&);
  explicit IconImage(Painter painter) : _painter(painter) {}

  // Multiplies the painted greys: white stays `color`.
  kit::Color color{1, 1, 1, 1};

  void Prepare(kit::Renderer& renderer, const kit::Rect& rect, float scale) override;
  void Draw(kit::Renderer& renderer, const kit::Rect& rect, float alpha_product) override;
  void OnDestroy() override;
  // Side of the painted texture in pixels; 0 before the first draw.
  int TexturePixels() const { return _pixels; }

 private:
  void Paint(kit::Renderer& renderer, int pixels);
  void Release();
  Painter _painter;
  // Painted ahead by the renderer's interface work, `_painted_pixels` on a
  // side (0: nothing waiting); taken by the next draw.
  std::vector<std::uint8_t> _painted;
  int _painted_pixels = 0;
  bool _painting = false;
  kit::Renderer* _renderer = nullptr;
  kit::TextureId _texture = kit::kNoTexture;
  int _pixels = 0;
};

}  // namespace zorbel::ui
