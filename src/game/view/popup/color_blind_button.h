#pragma once
// The settings popup's switch of the colour-blind support (the palette and
// marks every ball follows at once).
#include "game/model/palette/color_blind_setting.h"
#include "game/view/sound/switch_button.h"

namespace zorbel {

class ColorBlindButton : public SwitchButton {
 public:
  // `setting` outlives the button.
  explicit ColorBlindButton(ColorBlindSetting& setting) : _setting(setting) {}

 protected:
  bool IsOn() const override { return _setting.IsOn(); }
  void Switch() override { _setting.Switch(); }
  const kit::Observable<bool>* Switched() const override { return &_setting.OnSwitched(); }

 private:
  ColorBlindSetting& _setting;
};

}  // namespace zorbel
