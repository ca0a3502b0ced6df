#pragma once
// A text drawn in the UI pass over its object's projected world position
// (the number on a ball). Size in canvas units at the reference width.
#include <string>

#include "kit/math/vec.h"
#include "kit/render/renderer.h"
#include "kit/scene/component.h"

namespace kit {

class WorldLabel : public Component {
 public:
  std::string text;
  TextStyle style;
  // Scales the text with the object's world scale relative to this one.
  float referenceScale = 1.0f;
};

// Soft particles of a short effect; the owner updates them every frame.
// Drawn over the spheres, or before them with `behindSpheres` (as lines).
class ParticleCloud : public Component {
 public:
  std::vector<Particle> particles;
  bool behindSpheres = false;
};

}  // namespace kit
