/*
 * Checks that the camera's three conversions agree with each other: world to screen, screen to
 * ray, and the matrix given to OpenGL. Points are projected and turned back into rays, or pushed
 * through the matrix by hand, for perspective and orthographic cameras in a 540 by 960 viewport.
 */
#include "kit/render/camera.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

constexpr Vec2 kViewport{540, 960};

Camera Perspective() {
  Camera c;
  c.position = {1, 2, -12};
  c.target = {0.5f, 1, 0};
  return c;
}

Camera Orthographic() {
  Camera c;
  c.projection = Camera::Projection::Orthographic;
  c.half_height = 6;
  return c;
}

float DistanceToRay(const Ray& ray, Vec3 p) {
  Vec3 d = p - ray.origin;
  // Removes the part of d that runs along the ray and measures what is left. This holds only for a
  // direction of length 1, which the test checks first.
  return (d - ray.direction * d.Dot(ray.direction)).Length();
}

TEST(Camera, ScreenRayPassesThroughTheProjectedPoint) {
  const Vec3 points[] = {{0, 0, 0}, {2, -3, 1}, {-4, 5, 3}, {0.3f, 0.1f, -2}};
  for (const Camera& camera : {Perspective(), Orthographic()}) {
    for (Vec3 p : points) {
      Ray ray = camera.ScreenRay(camera.WorldToScreen(p, kViewport), kViewport);
      EXPECT_NEAR(ray.direction.Length(), 1.0f, 1e-5f);
      EXPECT_LT(DistanceToRay(ray, p), 1e-3f) << p.x << "," << p.y << "," << p.z;
      // The distance is measured to an endless line, so a ray pointing the wrong way would pass
      // without this check.
      EXPECT_GT((p - ray.origin).Dot(ray.direction), 0) << "the point lies ahead of the ray";
    }
  }
}

TEST(Camera, ScreenHasYDownAndXRightWithTheTargetInTheMiddle) {
  Camera c;  // at -z looking towards +z
  Vec2 centre = c.WorldToScreen(c.target, kViewport);
  EXPECT_NEAR(centre.x, 270, 1e-3f);
  EXPECT_NEAR(centre.y, 480, 1e-3f);
  Vec2 up_right = c.WorldToScreen({1, 1, 0}, kViewport);
  EXPECT_GT(up_right.x, centre.x);
  EXPECT_LT(up_right.y, centre.y);
}

TEST(Camera, OrthographicHalfHeightReachesTheTopEdge) {
  Camera c = Orthographic();
  // With a half height of 6, y = 6 lands on row 0 and y = -6 on row 960. The second point is also
  // 5 further away, which must make no difference without perspective.
  EXPECT_NEAR(c.WorldToScreen({0, 6, 0}, kViewport).y, 0, 1e-3f);
  EXPECT_NEAR(c.WorldToScreen({0, -6, 5}, kViewport).y, 960, 1e-3f);
}

TEST(Camera, PointBehindAPerspectiveCameraIsOffScreen) {
  Camera c;
  Vec2 s = c.WorldToScreen({0, 0, -20}, kViewport);
  EXPECT_FALSE((Rect{0, 0, kViewport.x, kViewport.y}.Contains(s)));
}

TEST(Camera, ViewProjectionAgreesWithWorldToScreen) {
  Camera c = Perspective();
  float m[16];
  c.ViewProjection(kViewport.x / kViewport.y, m);
  Vec3 p{2, -1, 3};
  float clip[4];
  // Multiplies by hand with the matrix stored column by column: m[4 + r] belongs to y, and m[12 +
  // r] is the translation, as the point's fourth component is 1.
  for (int r = 0; r < 4; ++r) clip[r] = m[r] * p.x + m[4 + r] * p.y + m[8 + r] * p.z + m[12 + r];
  Vec2 s = c.WorldToScreen(p, kViewport);
  EXPECT_NEAR((clip[0] / clip[3] + 1) * 0.5f * kViewport.x, s.x, 1e-2f);
  // Clip space has y upwards and the screen has it downwards, hence 1 minus the value here but
  // plus 1 for x above.
  EXPECT_NEAR((1 - clip[1] / clip[3]) * 0.5f * kViewport.y, s.y, 1e-2f);
  EXPECT_GT(clip[2] / clip[3], -1);
  EXPECT_LT(clip[2] / clip[3], 1);
}

}  // namespace
}  // namespace kit
