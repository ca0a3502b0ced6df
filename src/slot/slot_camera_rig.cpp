/*
 * Eases the camera towards the first shot in the list whose object is active; Start jumps there
 * with amount 1, and with no active shot the camera stays put.
 */
#include "slot/slot_camera_rig.h"

#include <algorithm>

#include "kit/render3d/renderers.h"
#include "kit/scene/game_object.h"
#include "kit/time/clock.h"

namespace zorbel {

// Capped at 1, so a frame longer than 0.25 s lands on the shot instead of overshooting.
void SlotCameraRig::Update(float) { Follow(std::min(1.0f, kFollowRate * kit::Clock::Main().UnscaledDeltaTime())); }

void SlotCameraRig::Follow(float amount) {
  for (SlotVirtualCamera* shot : _shots) {
    if (!shot || !shot->gameObject().ActiveSelf()) continue;
    _camera.camera.position = kit::Lerp(_camera.camera.position, shot->position, amount);
    _camera.camera.target = kit::Lerp(_camera.camera.target, shot->target, amount);
    return;
  }
}

}  // namespace zorbel
