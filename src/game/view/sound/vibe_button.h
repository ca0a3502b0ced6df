/*
 * Ties the toggle button to the TapticManager singleton, which is looked up again at each call.
 * Without a manager the button reads as off, a click does nothing and there is no stream to
 * follow.
 */
#pragma once
// Switches vibration on and off.
#include "game/view/sound/switch_button.h"
#include "game/view/sound/taptic_manager.h"

namespace zorbel {

class VibeButton : public SwitchButton {
 protected:
  bool IsOn() const override { return TapticManager::Instance() && TapticManager::Instance()->IsOn(); }
  void Switch() override {
    if (TapticManager* taptic = TapticManager::Instance()) taptic->Switch();
  }
  const kit::Observable<bool>* Switched() const override {
    TapticManager* taptic = TapticManager::Instance();
    return taptic ? &taptic->OnSwitched() : nullptr;
  }
};

}  // namespace zorbel
