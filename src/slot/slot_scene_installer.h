#pragma once
// The slot scene's composition root. Install builds "Slot" over the game
// scene with the services of the game's LoadSlotSceneButton: one shared
// SlotMissionController and SlotMissionClearUseCase on the point system's
// prize door, the manager with its counter, the machine and its animation, the
// interface (counter, start and video buttons, lever button, result image
// and popup, close button) and what the app lays over it; then it reports
// the scene loaded.
#include "kit/scene/scene.h"

namespace zorbel {

class SlotSceneInstaller {
 public:
  // Sorting orders of the slot's canvases: over the game's (disabled)
  // ones; the advert's dialog (20) and the loading popup (40) above the
  // machine, the close button above the loading popup, the point system's
  // error popup (50) above all.
  static constexpr int kSlotCanvasOrder = 5;
  static constexpr int kResultPopupCanvasOrder = 12;
  static constexpr int kCloseCanvasOrder = 45;

  static void Install(kit::Scene& scene);
};

}  // namespace zorbel
