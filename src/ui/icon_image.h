#pragma once
// An icon painted by our own code (IconCanvas) and drawn tinted over its
// rectangle. The texture is painted at the rectangle's size in window
// pixels, so it is sharp at every window size; it is painted again only when
// the window grows or shrinks a lot. The painting starts on a thread of its
// own once the icon is laid out (Prepare) and the draw uploads the result,
// so a new screen's icons are painted beside the frame's other drawing. Not
// a raycast target: taps go to the button under it.
#include <cstdint>
#include <future>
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
  // A painting under way on a thread, of `_painting_pixels` on a side.
  std::future<std::vector<std::uint8_t>> _painting;
  int _painting_pixels = 0;
  kit::Renderer* _renderer = nullptr;
  kit::TextureId _texture = kit::kNoTexture;
  int _pixels = 0;
};

}  // namespace zorbel::ui
