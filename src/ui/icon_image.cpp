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

}  // namespace

void IconImage::Draw(kit::Renderer& renderer, const kit::Rect& rect, float alpha_product) {
  if (!_painter) return;
  kit::Color tint = color.WithAlpha(color.a * alpha_product);
  if (tint.a <= 0.001f) return;
  const int want =
      std::clamp(static_cast<int>(std::ceil(std::max(rect.w, rect.h) * renderer.UiScale())), 8, kMaxPixels);
  if (&renderer != _renderer || NeedsRepaint(_pixels, want)) Paint(renderer, want);
  if (_texture == kit::kNoTexture) return;
  renderer.DrawImage(rect, _texture, tint);
}

void IconImage::Paint(kit::Renderer& renderer, int pixels) {
  if (&renderer == _renderer) Release();
  IconCanvas canvas(pixels);
  _painter(canvas);
  std::vector<std::uint8_t> rgba = canvas.Rgba();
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
