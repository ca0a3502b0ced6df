/*
 * Forwards the switch to the SoundManager's effects setting, looking the manager up on each call.
 */
#pragma once
// Switches the sound effects on and off.
#include "game/view/sound/sound_manager.h"
#include "game/view/sound/switch_button.h"

namespace zorbel {

class SeButton : public SwitchButton {
 protected:
  // Without a manager the switch reads as off.
  bool IsOn() const override { return SoundManager::Instance() && SoundManager::Instance()->IsOnSe(); }
  void Switch() override {
    if (SoundManager* sound = SoundManager::Instance()) sound->SwitchSe();
  }
  const kit::Observable<bool>* Switched() const override {
    SoundManager* sound = SoundManager::Instance();
    // Null means there is no stream to follow.
    return sound ? &sound->OnSwitchedSe() : nullptr;
  }
};

}  // namespace zorbel
