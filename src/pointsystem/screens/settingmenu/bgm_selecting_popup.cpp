/*
 * Runs the music chooser: a toggle that turns on emits its index, and the group's allowSwitchOff
 * flag follows whether the popup is open.
 */
#include "pointsystem/screens/settingmenu/bgm_selecting_popup.h"

#include "kit/ui/button.h"

namespace zorbel::screens {

void BgmSelectingPopup::Initialize() {
  PopupBase::Initialize();
  if (_parts.toggleGroup) _parts.toggleGroup->allowSwitchOff = true;
  if (_parts.closeButton)
    _subscriptions += _parts.closeButton->OnClick().Subscribe([this](const kit::Unit&) { Hide(); });
  auto emits = [this](Toggle* toggle, int index) {
    if (!toggle) return;
    _subscriptions += toggle->OnValueChanged().Subscribe([this, index](const bool& on) {
      // The toggle that turns off is ignored, so moving from the first track to the second emits 1
      // and not also 0.
      if (on) _onChangeBgm.OnNext(index);
    });
  };
  emits(_parts.bgm1Toggle, 0);
  emits(_parts.bgm2Toggle, 1);
  emits(_parts.bgmOffToggle, -1);
}

void BgmSelectingPopup::ShowAt(int index) {
  PopupBase::Show();
  if (_parts.toggleGroup) _parts.toggleGroup->allowSwitchOff = false;
  // An index other than 0 or 1, such as -1, selects the off toggle.
  Toggle* target = index == 1 ? _parts.bgm2Toggle : index == 0 ? _parts.bgm1Toggle : _parts.bgmOffToggle;
  if (target) target->SetIsOn(true);
}

void BgmSelectingPopup::Hide() {
  PopupBase::Hide();
  if (_parts.toggleGroup) _parts.toggleGroup->allowSwitchOff = true;
}

}  // namespace zorbel::screens
