#pragma once
// The slot's camera shots: each phase has a shot (a SlotVirtualCamera on an
// object the ObjectSwitcher makes active in that phase), and the rig eases
// the scene's camera towards the active shot in real time.
#include <vector>

#include "kit/math/vec.h"
#include "kit/scene/component.h"

namespace kit {
class CameraComponent;
}

namespace zorbel {

class SlotVirtualCamera : public kit::Component {
 public:
  SlotVirtualCamera(kit::Vec3 from, kit::Vec3 at) : position(from), target(at) {}
  kit::Vec3 position;
  kit::Vec3 target;
};

class SlotCameraRig : public kit::Component {
 public:
  static constexpr float kFollowRate = 4.0f;  // per second

  SlotCameraRig(kit::CameraComponent& camera, std::vector<SlotVirtualCamera*> shots)
      : _camera(camera), _shots(std::move(shots)) {}
  void Start() override { Follow(1.0f); }
  void Update(float) override;

 private:
  void Follow(float amount);
  kit::CameraComponent& _camera;
  std::vector<SlotVirtualCamera*> _shots;
};

}  // namespace zorbel
