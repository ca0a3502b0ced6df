/*
 * Forwards the switch to the SoundManager's music setting, looking the manager up on each call.
 */
#pragma once
// Switches the background music on and off.
#include "game/view/sound/sound_manager.h"
#include "game/view/sound/switch_button.h"

namespace zorbel {

class BgmButton : public SwitchButton {
 protected:
  // Without a manager the switch reads as off.
  bool IsOn() const override { return SoundManager::Instance() && SoundManager::Instance()->IsOnBgm(); }
  void Switch() override {
    if (SoundManager* sound = SoundManager::Instance()) sound->SwitchBgm();
  }
  const kit::Observable<bool>* Switched() const override {
    SoundManager* sound = SoundManager::Instance();
    // Null means there is no stream to follow.
    return sound ? &sound->OnSwitchedBgm() : nullptr;
  }
};

}  // namespace zorbel
