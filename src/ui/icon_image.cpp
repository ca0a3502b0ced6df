#include "ui/icon_image.h"

#include <algorithm>
#include <cmath>

#include "kit/app/engine.h"

namespace zorbel::ui {
namespace {

// Painting is cheap but not free: a press (the button shrinks a little) or
// a small change of size reuses the texture.
bool NeedsRepaint(int have, int want) { return have == 0 || want > have * 5 / 4 || want < have / 2; }

constexpr int kMaxPixels = 1024;

int PixelsFor(const kit::Rect& rect, float ui_scale) {
  return std::clamp(static_cast<int>(std::ceil(std::max(rect.w, rect.h) * ui_scale)), 8, kMaxPixels);
}

std::vector<std::uint8_t> PaintPixels(IconImage::Painter painter, int pixels) {
  IconCanvas canvas(pixels);
  painter(canvas);
  return canvas.Rgba();
}

}  // namespace

void IconImage::Prepare(kit::Renderer& renderer, const kit::Rect& rect, float /*scale*/) {
  if (!_painter || _painting || _painted_pixels > 0 || color.a <= 0.001f) return;
  const int want = PixelsFor(rect, renderer.UiScale());
  if (_texture != kit::kNoTexture && !NeedsRepaint(_pixels, want)) return;
  _painting = true;
  // Done before the interface is drawn (BeginUi waits for it), while this
  // icon is still in the scene.
  renderer.QueueUiWork([this, want] {
    _painted = PaintPixels(_painter, want);
    _painted_pixels = want;
    _painting = false;
  });
}

void IconImage::Draw(kit::Renderer& renderer, const kit::Rect& rect, float alpha_product) {
  if (!_painter) return;
  kit::Color tint = color.WithAlpha(color.a * alpha_product);
  if (tint.a <= 0.001f) return;
  const int want = PixelsFor(rect, renderer.UiScale());
  if (&renderer != _renderer || NeedsRepaint(_pixels, want)) Paint(renderer, want);
  if (_texture == kit::kNoTexture) return;
  renderer.DrawImage(rect, _texture, tint);
}

void IconImage::Paint(kit::Renderer& renderer, int pixels) {
  if (&renderer == _renderer) Release();
  std::vector<std::uint8_t> rgba;
  if (_painted_pixels > 0) {
    // What was painted ahead, if it is near enough the size wanted now.
    if (!NeedsRepaint(_painted_pixels, pixels)) {
      rgba = std::move(_painted);
      pixels = _painted_pixels;
    }
    _painted.clear();
    _painted_pixels = 0;
  }
  if (rgba.empty()) rgba = PaintPixels(_painter, pixels);
  _renderer = &renderer;
  _texture = renderer.CreateTexture(pixels, pixels, rgba);
  _pixels = pixels;
}

void IconImage::Release() {
  if (_texture != kit::kNoTexture && _renderer) _renderer->DestroyTexture(_texture);
  _texture = kit::kNoTexture;
  _pixels = 0;
}

void IconImage::OnDestroy() {
  // The renderer may have gone before the scene (the program's end): only
  // the one still running gets its texture back.
  kit::Engine* engine = kit::Engine::Current();
  if (engine && &engine->GetRenderer() == _renderer) Release();
  _renderer = nullptr;
}

}  // namespace zorbel::ui
