/*
 * Paints each icon by filling shapes placed in a unit square whose y grows downwards. Later fills
 * lie over earlier ones, so the order within a painter matters, and parts in shade are filled
 * again in grey. ItemIconPainter picks the painter for an item.
 */
#include "game/view/ui/hud_icon_art.h"

#include <cmath>
#include <numbers>

namespace zorbel {
namespace {

using kit::Vec2;
namespace shape = ui::icon_shape;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kShadow = 0.8f;  // the grey of the parts in shade

// With y downwards, angles grow clockwise from the right: 90 degrees at radius 0.2 round (0.5,
// 0.5) gives (0.5, 0.7).
Vec2 OnCircle(Vec2 centre, float radius, float degrees) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return centre + Vec2{std::cos(r), std::sin(r)} * radius;
}

// An arrow's head at `tipDegrees` on the circle, pointing clockwise along it.
ui::IconShape ArrowHead(Vec2 centre, float radius, float tipDegrees, float length, float halfWidth) {
  // `length` is measured along the arc, so length / radius is an angle in radians. For 0.17 on
  // radius 0.36 that is about 27 degrees: a tip at 350 has its base near 323, short of the arc's
  // end at 326, so head and arc overlap without a gap.
  float baseDegrees = tipDegrees - length / radius * 180.0f / std::numbers::pi_v<float>;
  Vec2 tip = OnCircle(centre, radius, tipDegrees);
  Vec2 inner = OnCircle(centre, radius - halfWidth, baseDegrees);
  Vec2 outer = OnCircle(centre, radius + halfWidth, baseDegrees);
  return shape::Polygon({tip, inner, outer});
}

}  // namespace

void PaintHammerIcon(ui::IconCanvas& canvas) {
  // Drawn upright (head on top), then turned so that it strikes down to the left.
  constexpr float kTurn = 40.0f;
  auto turned = [](ui::IconShape s) { return shape::Turned(std::move(s), kCentre, kTurn); };
  // The handle comes first, so that the head covers its upper end.
  canvas.Fill(turned(shape::Capsule({0.5f, 0.36f}, {0.5f, 0.88f}, 0.075f)));
  canvas.Fill(turned(shape::Capsule({0.5f, 0.70f}, {0.5f, 0.88f}, 0.075f)), kShadow);
  canvas.Fill(turned(shape::Box({0.5f, 0.27f}, {0.30f, 0.135f}, 0, 0.04f)));
  // Flush with the head's right edge, as sizes are half extents: 0.74 + 0.06 = 0.5 + 0.30.
  canvas.Fill(turned(shape::Box({0.74f, 0.27f}, {0.06f, 0.135f}, 0, 0.03f)), kShadow);
  canvas.Fill(turned(shape::Box({0.5f, 0.42f}, {0.10f, 0.035f}, 0, 0.015f)), kShadow);
}

void PaintHeartIcon(ui::IconCanvas& canvas) {
  constexpr float kLobe = 0.2f;
  const Vec2 left{0.33f, 0.36f}, right{0.67f, 0.36f};
  ui::IconShape heart = shape::Union(shape::Circle(left, kLobe), shape::Circle(right, kLobe));
  // The polygon fills the space between the lobes and runs down to the tip. Its sides leave the
  // circles at 140 and 40 degrees, close to the tangent there, so the outline shows no clear
  // corner.
  heart = shape::Union(
      std::move(heart),
      shape::Polygon({OnCircle(left, kLobe, 140), left, right, OnCircle(right, kLobe, 40), {0.5f, 0.88f}}));
  canvas.Fill(heart);
}

void PaintChangeIcon(ui::IconCanvas& canvas) {
  constexpr float kRadius = 0.36f, kWidth = 0.08f;
  canvas.Fill(shape::Circle({0.31f, 0.5f}, 0.125f));
  canvas.Fill(shape::Circle({0.69f, 0.5f}, 0.125f), kShadow);
  // Clockwise: over the top from the left ball to the right, under the bottom back.
  canvas.Fill(shape::Arc(kCentre, kRadius, kWidth, 200, 326));
  canvas.Fill(ArrowHead(kCentre, kRadius, 350, 0.17f, 0.11f));
  // The first arrow turned by half a circle: 200, 326 and 350 less 180.
  canvas.Fill(shape::Arc(kCentre, kRadius, kWidth, 20, 146));
  canvas.Fill(ArrowHead(kCentre, kRadius, 170, 0.17f, 0.11f));
}

void PaintFanIcon(ui::IconCanvas& canvas) {
  for (float degrees : {-90.0f, 30.0f, 150.0f}) {
    Vec2 at = OnCircle(kCentre, 0.21f, degrees);
    // The extra 28 degrees tilt each blade off its radius, which gives the fan a sense of turning.
    canvas.Fill(shape::Ellipse(at, {0.21f, 0.125f}, degrees + 28));
  }
  // Cut after the blades and before the hub, so the gap parts the two without biting into the hub.
  canvas.Cut(shape::Ring(kCentre, 0.125f, 0.035f));
  canvas.Fill(shape::Circle(kCentre, 0.1f));
  canvas.Fill(shape::Circle(kCentre, 0.045f), kShadow);
}

void PaintSettingsIcon(ui::IconCanvas& canvas) {
  constexpr int kTeeth = 8;
  ui::IconShape gear = shape::Circle(kCentre, 0.29f);
  for (int i = 0; i < kTeeth; ++i) {
    float degrees = 360.0f * static_cast<float>(i) / kTeeth;
    // A tooth reaches from 0.26 to 0.44 off the centre, so its foot sinks into the body of radius
    // 0.29.
    gear =
        shape::Union(std::move(gear), shape::Box(OnCircle(kCentre, 0.35f, degrees), {0.09f, 0.075f}, degrees, 0.025f));
  }
  // The hole is taken out of the finished shape, so what lies under the icon shows through.
  canvas.Fill(shape::Subtract(std::move(gear), shape::Circle(kCentre, 0.12f)));
}

IconPainter ItemIconPainter(ItemType type) {
  switch (type) {
    case ItemType::Hammer:
      return PaintHammerIcon;
    case ItemType::Heart:
      return PaintHeartIcon;
    case ItemType::Change:
      return PaintChangeIcon;
    case ItemType::Fan:
      return PaintFanIcon;
  }
  // Reached only by a value outside the enumerators.
  return PaintHammerIcon;
}

}  // namespace zorbel
