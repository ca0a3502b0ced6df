#pragma once
// The 3D camera of the scene pass and the projections between world space
// and window pixels. World units are the caller's, y up. The world is
// left-handed: a camera at -z looking towards +z sees +x on its right and +y
// up. Window pixels have their origin at the top-left, y down.
#include "kit/math/vec.h"

namespace kit {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

// A camera's axes in world space. Left-handed: right = up x forward.
struct CameraAxes {
  Vec3 right, up, forward;
};

struct Camera {
  enum class Projection { Perspective, Orthographic };
  Projection projection = Projection::Perspective;
  Vec3 position{0, 0, -10};
  Vec3 target{0, 0, 0};
  Vec3 up{0, 1, 0};
  float fov_y_degrees = 40.0f;  // perspective: full vertical field of view
  float half_height = 5.0f;     // orthographic: world units from centre to top edge
  float near_plane = 0.1f;      // world units, both > 0 and near < far
  float far_plane = 100.0f;

  // Projects a world point into a viewport of `viewport` pixels. Points
  // behind a perspective camera come out far off-screen rather than mirrored.
  Vec2 WorldToScreen(Vec3 world, Vec2 viewport) const;
  // Ray from the camera through a window pixel, for picking: from the near
  // plane for perspective, from the view plane through the pixel for ortho.
  Ray ScreenRay(Vec2 pixel, Vec2 viewport) const;
  // Column-major 4x4 view-projection matrix for `aspect` = width / height,
  // GL clip space (z -1..1). Written into out[16].
  void ViewProjection(float aspect, float out[16]) const;
  // The axes its view matrix has (a degenerate up or target gets a fallback).
  CameraAxes Axes() const;
};

}  // namespace kit
