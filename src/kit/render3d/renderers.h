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

// A thick line through world points, drawn over the spheres; or, with
// `behindSpheres`, before them (backdrops, floors, the panels of a set that
// spheres stand in front of). Lines are drawn in scene order either way.
class LineRenderer : public Component {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;
  Color color{1, 1, 1, 1};
  bool behindSpheres = false;
};

// The camera of the 3D pass: of the active ones, the one with the highest
// depth (the first found among equals), so a scene loaded over another can
// bring its own view.
class CameraComponent : public Component {
 public:
  Camera camera;
  int depth = 0;
  Color clearColor{0.1f, 0.1f, 0.15f, 1};
};

}  // namespace kit
