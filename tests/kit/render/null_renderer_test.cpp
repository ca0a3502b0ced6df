/*
 * Checks draw counts and text measuring through plain renderer calls, with no window made.
 */
#include "kit/render/null_renderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace kit {
namespace {

TEST(NullRenderer, CountsTheDrawsOfTheLastFinishedFrame) {
  NullRenderer r;
  r.BeginFrame({});
  // The spheres differ only in depth, and each still counts as one draw.
  for (int i = 0; i < 40; ++i) r.DrawSphere({0, 0, static_cast<float>(i)}, 0.5f, {});
  std::vector<Vec3> line = {{0, 0, 0}, {1, 0, 0}};
  r.DrawPolyline(line, 0.1f, {});
  r.BeginUi();
  r.DrawText("2048", {10, 10}, {});
  r.EndFrame();
  r.BeginFrame({});  // the next frame does not disturb the finished one
  EXPECT_EQ(r.LastFrameStats().spheres, 40);
  EXPECT_EQ(r.LastFrameStats().polylines, 1);
  EXPECT_EQ(r.LastFrameStats().texts, 1);
}

TEST(NullRenderer, MeasuresWrappedTextWithinTheMaximumWidth) {
  NullRenderer r;
  TextStyle style;
  style.pixel_size = 20;
  style.max_width = 100;
  Vec2 size = r.MeasureText("ポイントを交換しました", style);
  EXPECT_LE(size.x, 100);
  EXPECT_GT(size.y, 2 * 20) << "more than one line";
  // No frame was begun and no camera set, so the camera's target must project to this point from
  // the defaults alone.
  EXPECT_EQ(r.WorldToScreen(r.GetCamera().target), (Vec2{270, 480}));
}

}  // namespace
}  // namespace kit
