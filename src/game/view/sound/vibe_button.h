#pragma once
// Switches vibration on and off.
#include "game/view/sound/switch_button.h"
#include "game/view/sound/taptic_manager.h"

namespace zorbel {

class VibeButton : public SwitchButton {
 public:
  // `taptic` is the run's (null: no haptics service, the button shows off).
  explicit VibeButton(TapticManager* taptic) : _taptic(taptic) {}

 protected:
  bool IsOn() const override { return _taptic && _taptic->IsOn(); }
  void Switch() override {
    if (_taptic) _taptic->Switch();
  }
  const kit::Observable<bool>* Switched() const override { return _taptic ? &_taptic->OnSwitched() : nullptr; }

 private:
  TapticManager* _taptic;
};

}  // namespace zorbel
