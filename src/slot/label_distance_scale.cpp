/*
 * Rescales a label on each update by the ratio of a reference distance to its distance from the
 * camera.
 */
#include "slot/label_distance_scale.h"

#include <algorithm>

#include "kit/render3d/renderers.h"
#include "kit/scene/game_object.h"

namespace zorbel {

float DistanceScale(kit::Vec3 position, const kit::CameraComponent& camera, float referenceDistance) {
  const float distance = (position - camera.camera.position).Length();
  // With a reference of 10, a distance of 5 gives 2. The clamp stops at 0.1 and 4, and a label
  // almost at the camera gets 1 instead of a huge quotient.
  return distance > 0.01f ? std::clamp(referenceDistance / distance, 0.1f, 4.0f) : 1.0f;
}

void LabelDistanceScale::Update(float) {
  if (!_camera) return;
  const float s = DistanceScale(gameObject().WorldPosition(), *_camera, _referenceDistance);
  transform().localScale = {s, s, s};
}

}  // namespace zorbel
