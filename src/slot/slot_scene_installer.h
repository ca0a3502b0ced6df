#pragma once
// The slot scene's composition root. Install builds "Slot" over the game
// scene with the services of the game's LoadSlotSceneButton: one shared
// SlotMissionController and SlotMissionClearUseCase on the point system's
// prize door, the manager with its counter, the machine and its animation, the
// interface (counter, start and video buttons, lever button, result image
// and popup, close button) and what the app lays over it; then it reports
// the scene loaded.
#include "kit/scene/scene.h"
#include "ui/layers.h"

namespace zorbel {

class SlotSceneInstaller {
 public:
  // Sorting orders of the slot's canvases (ui/layers.h): the machine over
  // the game's (disabled) ones, the prize popup with the game's popups, the
  // loading popup above them, the close button above the loading popup
  // (hidden while the prize popup is up), the point system's error popup
  // above all.
  static constexpr int kSlotCanvasOrder = ui::Order(ui::Layer::SceneScreen);
  static constexpr int kResultPopupCanvasOrder = ui::Order(ui::Layer::Popups);
  static constexpr int kCloseCanvasOrder = ui::Order(ui::Layer::ScreenClose);

  static void Install(kit::Scene& scene);
};

}  // namespace zorbel
