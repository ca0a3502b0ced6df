/*
 * Turns a camera's position, target and up vector into a left-handed frame, and maps points with
 * it. Axes feeds the other three methods: ViewProjection builds the matrix for GL, WorldToScreen
 * takes a point to a pixel, and ScreenRay goes back from a pixel to a ray. They share one set of
 * scaling rules, so a change to one projection formula must be made in the others too, or picking
 * drifts from what is drawn.
 */
#include "kit/render/camera.h"

#include <cmath>

namespace kit {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

float TanHalfFov(const Camera& camera) { return std::tan(camera.fov_y_degrees * kDegToRad * 0.5f); }

// A viewport without height counts as square, which avoids a division by zero.
float Aspect(Vec2 viewport) { return viewport.y > 0 ? viewport.x / viewport.y : 1.0f; }

}  // namespace

CameraAxes Camera::Axes() const {
  Vec3 forward = (target - position).Normalized();
  if (forward.Length() == 0) forward = {0, 0, 1};
  Vec3 right = up.Cross(forward).Normalized();
  if (right.Length() == 0) right = Vec3{0, 0, 1}.Cross(forward).Normalized();  // up parallel to forward
  // Up is rebuilt from the other two axes, so it is perpendicular to forward even when the
  // camera's own up vector is tilted.
  return {right, forward.Cross(right), forward};
}

void Camera::ViewProjection(float aspect, float out[16]) const {
  CameraAxes b = Axes();
  Vec3 eye = position;
  // Rows of the view matrix: view x, y and depth (positive in front).
  float view[3][4] = {{b.right.x, b.right.y, b.right.z, -b.right.Dot(eye)},
                      {b.up.x, b.up.y, b.up.z, -b.up.Dot(eye)},
                      {b.forward.x, b.forward.y, b.forward.z, -b.forward.Dot(eye)}};
  float n = near_plane, f = far_plane;
  float sx, sy, z_scale, z_offset;
  bool perspective = projection == Projection::Perspective;
  if (perspective) {
    sy = 1.0f / TanHalfFov(*this);
    sx = sy / aspect;
    // Depth ends up at -1..1 after the division by w. With near 1 and far 3 the scale is 2 and the
    // offset -3: depth 1 gives -1 / 1 = -1, depth 3 gives 3 / 3 = 1.
    z_scale = (f + n) / (f - n);
    z_offset = -2.0f * f * n / (f - n);
  } else {
    sy = 1.0f / half_height;
    sx = sy / aspect;
    z_scale = 2.0f / (f - n);
    z_offset = -(f + n) / (f - n);
  }
  // Clip rows: x, y, z, w as combinations of the view rows.
  float clip[4][4];
  for (int c = 0; c < 4; ++c) {
    clip[0][c] = sx * view[0][c];
    clip[1][c] = sy * view[1][c];
    // The offset belongs to the constant column alone, which is multiplied by the point's w of 1.
    clip[2][c] = z_scale * view[2][c] + (c == 3 ? z_offset : 0.0f);
    clip[3][c] = perspective ? view[2][c] : (c == 3 ? 1.0f : 0.0f);
  }
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) out[c * 4 + r] = clip[r][c];
}

Vec2 Camera::WorldToScreen(Vec3 world, Vec2 viewport) const {
  CameraAxes b = Axes();
  Vec3 d = world - position;
  float vx = b.right.Dot(d), vy = b.up.Dot(d), vz = b.forward.Dot(d);
  float aspect = Aspect(viewport);
  float nx, ny;
  if (projection == Projection::Perspective) {
    if (vz <= 1e-6f) return {-1e6f, -1e6f};  // behind the camera
    float t = TanHalfFov(*this);
    nx = vx / (vz * t * aspect);
    ny = vy / (vz * t);
  } else {
    nx = vx / (half_height * aspect);
    ny = vy / half_height;
  }
  // Maps -1..1 to pixels and turns y over: in an 800 x 600 viewport (0.5, 0.5) lands on (600,
  // 150). ScreenRay undoes exactly this.
  return {(nx + 1.0f) * 0.5f * viewport.x, (1.0f - ny) * 0.5f * viewport.y};
}

Ray Camera::ScreenRay(Vec2 pixel, Vec2 viewport) const {
  CameraAxes b = Axes();
  float aspect = Aspect(viewport);
  float nx = viewport.x > 0 ? pixel.x / viewport.x * 2.0f - 1.0f : 0.0f;
  float ny = viewport.y > 0 ? 1.0f - pixel.y / viewport.y * 2.0f : 0.0f;
  if (projection == Projection::Orthographic) {
    Vec3 origin = position + b.right * (nx * half_height * aspect) + b.up * (ny * half_height);
    return {origin, b.forward};
  }
  float t = TanHalfFov(*this);
  // Direction with unit depth, so scaling by near lands on the near plane.
  Vec3 dir = b.right * (nx * t * aspect) + b.up * (ny * t) + b.forward;
  return {position + dir * near_plane, dir.Normalized()};
}

}  // namespace kit
