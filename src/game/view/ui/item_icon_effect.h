#pragma once
// The item's icon popping up over a ball: it grows from nothing to full size
// over `seconds` and fades out over the second half, then its object is
// destroyed. Lives on a 3D object (a world label and a halo sphere); the
// animations count real time and end with the object.
#include "game/model/item_type.h"
#include "kit/math/vec.h"
#include "kit/scene/component.h"

namespace kit {
class WorldLabel;
class SphereRenderer;
}  // namespace kit

namespace zorbel {

class ItemIconEffect : public kit::Component {
 public:
  // Makes the effect under `parent` at `position` (parent's local units) and plays it.
  static ItemIconEffect* Create(kit::GameObject& parent, ItemType type, kit::Vec3 position, float seconds);

  void Play(ItemType type, float seconds);
  float Opacity() const { return _opacity; }

  void Update(float delta_seconds) override;

 private:
  kit::WorldLabel* _label = nullptr;
  kit::SphereRenderer* _halo = nullptr;
  float _opacity = 1.0f;
};

}  // namespace zorbel
