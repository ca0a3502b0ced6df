#pragma once
// The item's icon popping up over a ball: it grows from nothing to full size
// over `seconds` and fades out over the second half, then its object is
// destroyed. Lives on a 3D object (a world image and a halo sphere); the
// animations count real time and end with the object, and so does the
// icon's texture. Without a running engine (unit tests) no icon is painted.
#include "game/model/item/item_type.h"
#include "kit/math/vec.h"
#include "kit/scene/component.h"

namespace kit {
class Renderer;
class WorldImage;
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
  void OnDestroy() override;

 private:
  void PaintIcon(ItemType type);
  void ReleaseIcon();
  kit::WorldImage* _icon = nullptr;
  kit::Renderer* _renderer = nullptr;
  kit::SphereRenderer* _halo = nullptr;
  float _opacity = 1.0f;
};

}  // namespace zorbel
