#pragma once
// World labels are drawn at one size however near the camera is; these keep
// a label's size in step with the 3D around it: at `referenceDistance` from
// the camera it has its own size, nearer it grows.
#include "kit/math/vec.h"
#include "kit/scene/component.h"

namespace kit {
class CameraComponent;
}

namespace zorbel {

// The scale a label at `position` needs.
float DistanceScale(kit::Vec3 position, const kit::CameraComponent& camera, float referenceDistance);

class LabelDistanceScale : public kit::Component {
 public:
  LabelDistanceScale(const kit::CameraComponent* camera, float referenceDistance)
      : _camera(camera), _referenceDistance(referenceDistance) {}
  void Update(float) override;

 private:
  const kit::CameraComponent* _camera;
  float _referenceDistance;
};

}  // namespace zorbel
