#pragma once
// Switches the background music on and off.
#include "game/view/sound/sound_manager.h"
#include "game/view/sound/switch_button.h"

namespace zorbel {

class BgmButton : public SwitchButton {
 public:
  // `sound` is the run's (null: no sound service, the button shows off).
  explicit BgmButton(SoundManager* sound) : _sound(sound) {}

 protected:
  bool IsOn() const override { return _sound && _sound->IsOnBgm(); }
  void Switch() override {
    if (_sound) _sound->SwitchBgm();
  }
  const kit::Observable<bool>* Switched() const override { return _sound ? &_sound->OnSwitchedBgm() : nullptr; }

 private:
  SoundManager* _sound;
};

}  // namespace zorbel
