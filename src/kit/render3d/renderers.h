#pragma once
// Draws its object as a lit sphere of `radius` world units (times the
// object's largest world scale) in the 3D pass.
#include <vector>

#include "kit/math/vec.h"
#include "kit/render/camera.h"
#include "kit/scene/component.h"

namespace kit {

class SphereRenderer : public Component {
 public:
  float radius = 0.5f;
  Color color{1, 1, 1, 1};
  float alpha = 1.0f;
};

// A thick line through world points, drawn over the spheres; with
// `underSpheres`, drawn before them instead (a backdrop the spheres cover).
class LineRenderer : public Component {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;
  Color color{1, 1, 1, 1};
  bool underSpheres = false;
};

// The camera of the 3D pass; the first active one found is used.
class CameraComponent : public Component {
 public:
  Camera camera;
  Color clearColor{0.1f, 0.1f, 0.15f, 1};
};

}  // namespace kit
