#include <gtest/gtest.h>

#include "kit/ui/canvas.h"

namespace kit {
namespace {

// Portrait windows are 1080 units across; a window wider than 9:16 keeps
// the portrait 1080 x 1920 column in its middle, scaled by its height.
TEST(CanvasColumn, PortraitWindowsSpanTheWidthAndWideOnesCentreAPortraitColumn) {
  struct Case {
    Vec2 window;
    float scale;
    Rect root;
  };
  for (const Case& c : {Case{{540, 960}, 0.5f, {0, 0, 1080, 1920}}, Case{{1080, 2400}, 1.0f, {0, 0, 1080, 2400}},
                        Case{{720, 1280}, 720.0f / 1080, {0, 0, 1080, 1920}},
                        Case{{768, 1024}, 1024.0f / 1920, {(768 * 1920.0f / 1024 - 1080) / 2, 0, 1080, 1920}},
                        Case{{960, 540}, 540.0f / 1920, {(960 * 1920.0f / 540 - 1080) / 2, 0, 1080, 1920}}}) {
    EXPECT_FLOAT_EQ(Canvas::Scale(c.window), c.scale) << c.window.x << "x" << c.window.y;
    Rect r = Canvas::RootRect(c.window);
    EXPECT_NEAR(r.x, c.root.x, 0.01f) << c.window.x << "x" << c.window.y;
    EXPECT_NEAR(r.w, c.root.w, 0.01f);
    EXPECT_NEAR(r.h, c.root.h, 0.01f);
    // The column is inside the window.
    EXPECT_LE((r.x + r.w) * Canvas::Scale(c.window), c.window.x + 0.01f);
  }
}

}  // namespace
}  // namespace kit
