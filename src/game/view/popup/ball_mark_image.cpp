/*
 * Show builds the mark's panels once at the reference radius, and Draw scales and fades them into
 * whatever rectangle it is given.
 */
#include "game/view/popup/ball_mark_image.h"

#include <algorithm>

#include "game/view/board/ball_mark_panels.h"
#include "kit/render/renderer.h"

namespace zorbel {

void BallMarkImage::Show(BallMark mark, kit::Color ink) {
  _mark = mark;
  _panels = BallMarkPanels::For(mark, kReferenceRadius, ink);
}

void BallMarkImage::Draw(kit::Renderer& renderer, const kit::Rect& rect, float alpha_product) {
  // Half the shorter side over the reference radius: a rectangle of 80 by 60 gives 60 / 2 / 100 =
  // 0.3.
  float k = std::min(rect.w, rect.h) / 2 / kReferenceRadius;
  if (_panels.empty() || k <= 0 || alpha_product <= 0.001f) return;
  kit::Vec2 centre = rect.Center();
  for (const kit::WorldPanels::Panel& p : _panels) {
    kit::Rect r{centre.x + (p.offset.x - p.size.x * 0.5f) * k, centre.y + (p.offset.y - p.size.y * 0.5f) * k,
                p.size.x * k, p.size.y * k};
    // A copy is changed, so the stored panel keeps its reference size and alpha for the next draw.
    std::optional<kit::Outline> outline = p.outline;
    if (outline) {
      outline->width *= k;
      outline->color.a *= alpha_product;
    }
    renderer.DrawPanel(r, p.cornerRadius * k, p.fill.WithAlpha(p.fill.a * alpha_product), outline);
  }
}

}  // namespace zorbel
