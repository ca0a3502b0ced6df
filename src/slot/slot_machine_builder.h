#pragma once
// The slot scene's 3D set: a backdrop, a disco floor, the machine (cabinet,
// marquee, reel window with three reels, stop buttons, coin tray, bulbs and
// lever), the smoke under it, and the camera with one shot per phase. All of
// it stands at kSlotWorldOrigin, well away from the game board below, which
// the slot's camera therefore never sees.
#include <vector>

#include "kit/math/vec.h"
#include "kit/scene/scene.h"
#include "slot/slot_animation_controller.h"

namespace kit {
class CameraComponent;
class LineRenderer;
}  // namespace kit

namespace zorbel {

class SlotFloorView;
class SlotMachineView;
class SlotVirtualCamera;
class SmokeEffect;
class SparkleEffect;

inline constexpr kit::Vec3 kSlotWorldOrigin{100, 0, 0};

struct SlotMachineSet {
  kit::CameraComponent* camera = nullptr;
  kit::LineRenderer* backdrop = nullptr;  // fades in (the manager's background)
  kit::GameObject* machine = nullptr;     // dropped from above onto the floor
  SlotMachineView* machineView = nullptr;
  SlotFloorView* floor = nullptr;
  SmokeEffect* smoke = nullptr;
  SparkleEffect* sparkles = nullptr;
  std::vector<SlotAnimationController::ReelAnimators> reels;
  kit::GameObject* leverKnob = nullptr;
  // One shot per phase, in phase order (Standby first).
  std::vector<SlotVirtualCamera*> shots;
};

SlotMachineSet BuildSlotMachine(kit::Scene& scene);

}  // namespace zorbel
