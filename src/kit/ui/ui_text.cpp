/*
 * Finds the size and line breaks at which a text fits its rectangle, keeps the result while its
 * inputs stay the same, and draws with it. Prepare queues the same LayoutIn ahead of the draw, so
 * DrawScaled can reuse the result. The cache holds one layout, so asking in turn for two
 * rectangles or scales lays the text out every time.
 */
#include "kit/ui/ui_text.h"

#include <algorithm>

namespace kit {
namespace {

void Measure(Renderer& renderer, const std::string& text, UiText::Layout& layout) {
  layout.lines = renderer.LayoutText(text, layout.style);
  layout.widest = 0;
  for (const TextLine& line : layout.lines) layout.widest = std::max(layout.widest, line.Right());
  layout.height = renderer.MeasureText(text, layout.style).y;
}

}  // namespace

UiText::CacheKey UiText::KeyFor(const Renderer& renderer, const Rect& rect, float scale) const {
  // Whatever is read by the layout belongs in this key; an input left out would leave a stale
  // layout in use. Colour and vertical alignment are absent because LayoutIn refreshes them on a
  // hit.
  return CacheKey{text,
                  style.pixel_size * scale,
                  wrap ? rect.w : style.max_width,
                  rect.w,
                  rect.h,
                  renderer.UiScale(),
                  style.line_spacing,
                  style.weight,
                  style.h_align,
                  wrap};
}

void UiText::Prepare(Renderer& renderer, const Rect& rect, float scale) {
  if (text.empty() || scale <= 0 || style.color.a <= 0.001f) return;
  if (cached_ && KeyFor(renderer, rect, scale) == cache_key_) return;
  // The job keeps `this` and the renderer by address and reads the text when it runs, so both must
  // still exist then.
  renderer.QueueUiWork(
      [this, &renderer, rect, scale] { renderer.PrepareText(text, LayoutIn(renderer, rect, scale).style); });
}

const UiText::Layout& UiText::LayoutIn(Renderer& renderer, const Rect& rect, float scale) {
  CacheKey key = KeyFor(renderer, rect, scale);
  if (cached_ && key == cache_key_) {
    // Copied on every hit, so a colour fade shows without a new layout.
    cache_.style.color = style.color;
    cache_.style.v_align = style.v_align;
    return cache_;
  }
  Layout layout;
  layout.style = style;
  layout.style.pixel_size = key.pixel_size;
  layout.style.max_width = key.max_width;
  Measure(renderer, text, layout);
  const float floor = key.pixel_size * kMinFitScale;
  // A text that does not wrap and is too wide for its box is drawn smaller.
  // Glyph advances round to whole pixels, so a second step may be needed.
  for (int step = 0; step < 4 && !wrap && rect.w > 0 && layout.widest > rect.w && layout.style.pixel_size > floor;
       ++step) {
    float fit = layout.style.pixel_size * rect.w / layout.widest * (step == 0 ? 1.0f : 0.97f);
    layout.style.pixel_size = std::max(floor, fit);
    Measure(renderer, text, layout);
  }
  // Still too wide at the smallest size: it wraps at the box's width.
  bool wrapped = wrap;
  // If the size already stands at the floor, the height loop below has nothing left to shrink.
  if (!wrap && rect.w > 0 && layout.widest > rect.w) {
    layout.style.max_width = rect.w;
    Measure(renderer, text, layout);
    wrapped = true;
  }
  // Wrapped lines taller than the box are drawn smaller too.
  for (int step = 0; step < 8 && wrapped && layout.lines.size() > 1 && rect.h > 0 && layout.height > rect.h &&
                     layout.style.pixel_size > floor;
       ++step) {
    // From 40 the sizes run 36.8, 33.9 and so on. The seventh step would fall to 0.56 of the start
    // and is held at 0.6, so eight steps are enough.
    layout.style.pixel_size = std::max(floor, layout.style.pixel_size * 0.92f);
    Measure(renderer, text, layout);
  }
  cache_key_ = std::move(key);
  cache_ = std::move(layout);
  cached_ = true;
  return cache_;
}

void UiText::DrawScaled(Renderer& renderer, const Rect& rect, float a, float scale) {
  if (text.empty() || scale <= 0) return;
  if (style.color.a * a <= 0.001f) return;
  // A copy, so the accumulated alpha does not leak into the cached style.
  TextStyle s = LayoutIn(renderer, rect, scale).style;
  s.color.a *= a;
  Vec2 pos{rect.x, rect.y};
  // The position is the alignment's anchor, not the text's corner: for x = 100 and width 200 it is
  // 100 for left, 200 for centre and 300 for right.
  if (s.h_align == HAlign::Center) pos.x = rect.x + rect.w / 2;
  if (s.h_align == HAlign::Right) pos.x = rect.x + rect.w;
  if (s.v_align == VAlign::Middle) pos.y = rect.y + rect.h / 2;
  if (s.v_align == VAlign::Bottom) pos.y = rect.y + rect.h;
  renderer.DrawText(text, pos, s);
}

}  // namespace kit
