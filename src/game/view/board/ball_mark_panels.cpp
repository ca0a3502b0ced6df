#include "game/view/board/ball_mark_panels.h"

#include <cmath>
#include <numbers>

namespace zorbel {
namespace {

using Panel = kit::WorldPanels::Panel;

// The mark is a shade lighter than the number it frames.
constexpr float kInkAlpha = 0.85f;

// A ring whose outer edge lies `outer` ball radii from the centre.
Panel Ring(float radius, float outer, float width, kit::Color ink) {
  float side = 2 * outer * radius;
  return Panel{{0, 0}, {side, side}, side / 2, {0, 0, 0, 0}, kit::Outline{ink, width * radius}};
}

Panel Disc(kit::Vec2 at, float diameter, kit::Color ink) {
  return Panel{at, {diameter, diameter}, diameter / 2, ink, std::nullopt};
}

}  // namespace

std::vector<kit::WorldPanels::Panel> BallMarkPanels::For(BallMark mark, float radius, kit::Color ink) {
  ink = ink.WithAlpha(kInkAlpha);
  switch (mark) {
    case BallMark::None:
      return {};
    case BallMark::Ring:
      return {Ring(radius, 0.9f, 0.13f, ink)};
    case BallMark::DoubleRing:
      return {Ring(radius, 0.95f, 0.085f, ink), Ring(radius, 0.76f, 0.085f, ink)};
    case BallMark::Dots: {
      // Six dots: above, below and on the diagonals, none beside the number.
      std::vector<Panel> dots;
      for (int i = 0; i < 6; ++i) {
        float angle = static_cast<float>(std::numbers::pi) * (30.0f + 60.0f * static_cast<float>(i)) / 180.0f;
        kit::Vec2 at{0.74f * radius * std::cos(angle), 0.74f * radius * std::sin(angle)};
        dots.push_back(Disc(at, 0.26f * radius, ink));
      }
      return dots;
    }
    case BallMark::Bars: {
      kit::Vec2 size{0.8f * radius, 0.15f * radius};
      return {Panel{{0, -0.72f * radius}, size, size.y / 2, ink, std::nullopt},
              Panel{{0, 0.72f * radius}, size, size.y / 2, ink, std::nullopt}};
    }
  }
  return {};
}

}  // namespace zorbel
