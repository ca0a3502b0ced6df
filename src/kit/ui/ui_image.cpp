/*
 * Draws either a texture, passing the fill on to the renderer, or a panel whose width is cut here;
 * nearly transparent images are skipped.
 */
#include "kit/ui/ui_image.h"

namespace kit {

void UiImage::Draw(Renderer& renderer, const Rect& rect, float a) {
  Color c = color.WithAlpha(color.a * a);
  if (c.a <= 0.001f) return;
  if (texture != kNoTexture) {
    renderer.DrawImage(rect, texture, c, fillAmount);
    return;
  }
  Rect r = rect;
  // A width of 200 at fill 0.25 becomes 50; a negative fill counts as 0.
  if (fillAmount < 1.0f) r.w = rect.w * (fillAmount < 0 ? 0 : fillAmount);
  if (r.w <= 0) return;
  std::optional<Outline> o = outline;
  // The outline is a copy, so fading it leaves the member unchanged.
  if (o) o->color.a *= a;
  renderer.DrawPanel(r, cornerRadius, c, o);
}

}  // namespace kit
