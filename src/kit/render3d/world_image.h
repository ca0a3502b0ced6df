#pragma once
// A texture drawn in the UI pass, centred over its object's projected world
// position (a marker popping up over a scene object). The owner makes and
// frees the texture. Size in canvas units, grown and shrunk with the
// object's world scale relative to `referenceScale`.
#include "kit/math/vec.h"
#include "kit/render/renderer.h"
#include "kit/scene/component.h"

namespace kit {

class WorldImage : public Component {
 public:
  TextureId texture = kNoTexture;
  float size = 100.0f;
  Color tint{1, 1, 1, 1};
  float referenceScale = 1.0f;
};

}  // namespace kit
