#include "kit/ui/ui_text.h"

namespace kit {

void UiText::DrawScaled(Renderer& renderer, const Rect& rect, float a, float scale) {
  if (text.empty() || scale <= 0) return;
  TextStyle s = style;
  s.pixel_size *= scale;
  s.color.a *= a;
  if (s.color.a <= 0.001f) return;
  if (wrap) s.max_width = rect.w;
  Vec2 pos{rect.x, rect.y};
  if (s.h_align == HAlign::Center) pos.x = rect.x + rect.w / 2;
  if (s.h_align == HAlign::Right) pos.x = rect.x + rect.w;
  if (s.v_align == VAlign::Middle) pos.y = rect.y + rect.h / 2;
  if (s.v_align == VAlign::Bottom) pos.y = rect.y + rect.h;
  renderer.DrawText(text, pos, s);
}

}  // namespace kit
