#pragma once
// Switches the sound effects on and off.
#include "game/view/sound/sound_manager.h"
#include "game/view/sound/switch_button.h"

namespace zorbel {

class SeButton : public SwitchButton {
 public:
  // `sound` is the run's (null: no sound service, the button shows off).
  explicit SeButton(SoundManager* sound) : _sound(sound) {}

 protected:
  bool IsOn() const override { return _sound && _sound->IsOnSe(); }
  void Switch() override {
    if (_sound) _sound->SwitchSe();
  }
  const kit::Observable<bool>* Switched() const override { return _sound ? &_sound->OnSwitchedSe() : nullptr; }

 private:
  SoundManager* _sound;
};

}  // namespace zorbel
