/*
 * Draws the switch's state once at Init, then again for each value the switch publishes; without a
 * stream the first look stays.
 */
#include "game/view/sound/switch_button.h"

#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"

namespace zorbel {

void SwitchButton::Init() {
  ShowState(IsOn());
  if (const kit::Observable<bool>* switched = Switched()) {
    _switchedSubscription = switched->Subscribe([this](const bool& on) { ShowState(on); });
  }
}

void SwitchButton::ShowState(bool on) {
  const SwitchIcon& icon = on ? activeSp : inactiveSp;
  if (image) image->color = icon.color;
  if (label) label->text = icon.text;
}

}  // namespace zorbel
