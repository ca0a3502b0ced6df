#include "ui/icon_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zorbel::ui {
namespace {

namespace shape = icon_shape;
using kit::Vec2;

struct ShapeCase {
  std::string name;
  IconShape shape;
};

// The canvas paints by blocks and samples only where an edge may cross one:
// every pixel must still get exactly the coverage of sampling it alone, for
// thin, round, turned, cut and many-sided shapes, at sizes that do and do not
// divide into whole blocks.
TEST(IconCanvas, PaintsEveryPixelAsSamplingItAloneWould) {
  const std::vector<ShapeCase> cases = {
      {"circle", shape::Circle({0.5f, 0.5f}, 0.31f)},
      {"thin ring", shape::Ring({0.45f, 0.55f}, 0.3f, 0.02f)},
      {"arc", shape::Arc({0.5f, 0.5f}, 0.33f, 0.07f, 200, 20)},
      {"turned box", shape::Box({0.5f, 0.48f}, {0.3f, 0.12f}, 33, 0.04f)},
      {"ellipse", shape::Ellipse({0.52f, 0.5f}, {0.4f, 0.08f}, -20)},
      {"capsule", shape::Capsule({0.1f, 0.9f}, {0.9f, 0.15f}, 0.03f)},
      {"polygon", shape::Polygon({{0.1f, 0.1f}, {0.9f, 0.2f}, {0.5f, 0.95f}, {0.45f, 0.4f}})},
      {"cut", shape::Subtract(shape::Circle({0.5f, 0.5f}, 0.45f), shape::Circle({0.6f, 0.45f}, 0.2f))},
  };
  for (int pixels : {7, 40, 123}) {
    for (const ShapeCase& c : cases) {
      IconCanvas canvas(pixels);
      canvas.Fill(c.shape);
      const float n = static_cast<float>(pixels);
      int wrong = 0;
      for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
          float expected = std::clamp(0.5f - c.shape({(x + 0.5f) / n, (y + 0.5f) / n}) * n, 0.0f, 1.0f);
          if (canvas.AlphaAt(x, y) != expected) ++wrong;
        }
      EXPECT_EQ(wrong, 0) << c.name << " at " << pixels << " pixels";
    }
  }
}

}  // namespace
}  // namespace zorbel::ui
