#pragma once
// A small anti-aliased painter for flat interface icons. An icon is drawn in
// a unit box (0..1 both ways, y down) from shapes given by signed distance
// functions, in shades of grey: the image is tinted where it is drawn, so
// one icon serves every colour and the disabled style. The pixels are
// straight-alpha RGBA, top row first, for Renderer::CreateTexture.
#include <cstdint>
#include <functional>
#include <vector>

#include "kit/math/vec.h"

namespace zorbel::ui {

// Signed distance (unit-box units) from a point to a shape's edge: negative
// inside. It must change no faster than the point moves (as a true distance
// does, and every shape below): the canvas skips whole blocks by it.
using IconShape = std::function<float(kit::Vec2)>;

namespace icon_shape {
IconShape Circle(kit::Vec2 centre, float radius);
// A ring of `width` around the circle of `radius`.
IconShape Ring(kit::Vec2 centre, float radius, float width);
// A thick segment with round ends.
IconShape Capsule(kit::Vec2 a, kit::Vec2 b, float radius);
// A box of half size `half` turned by `degrees` (clockwise on screen), corners rounded.
IconShape Box(kit::Vec2 centre, kit::Vec2 half, float degrees = 0, float corner = 0);
// An ellipse of semi-axes `half` turned by `degrees` (clockwise on screen).
IconShape Ellipse(kit::Vec2 centre, kit::Vec2 half, float degrees = 0);
// A closed polygon (any winding, not self-intersecting).
IconShape Polygon(std::vector<kit::Vec2> points);
// The part of a ring between two angles (degrees, clockwise from +x on screen) with round ends.
IconShape Arc(kit::Vec2 centre, float radius, float width, float fromDegrees, float toDegrees);
IconShape Union(IconShape a, IconShape b);
IconShape Subtract(IconShape from, IconShape cut);
// The shape turned by `degrees` about `pivot` (clockwise on screen).
IconShape Turned(IconShape shape, kit::Vec2 pivot, float degrees);
}  // namespace icon_shape

class IconCanvas {
 public:
  explicit IconCanvas(int pixels);

  // Paints the shape over what is there in a grey of `shade` (1 white).
  void Fill(const IconShape& shape, float shade = 1.0f, float opacity = 1.0f);
  // Clears the shape back to transparent.
  void Cut(const IconShape& shape);

  int Pixels() const { return pixels_; }
  // Straight-alpha RGBA bytes, Pixels() squared.
  std::vector<std::uint8_t> Rgba() const;
  // Coverage 0..1 at a pixel (tests, checks of the art).
  float AlphaAt(int x, int y) const;

 private:
  template <class Blend>
  void ForEachCovered(const IconShape& shape, Blend blend);
  int pixels_;
  std::vector<float> value_;  // premultiplied grey
  std::vector<float> alpha_;
};

}  // namespace zorbel::ui
