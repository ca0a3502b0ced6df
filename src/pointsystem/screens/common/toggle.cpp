/*
 * Keeps the value, the check mark and the group in step, whether the change comes from a tap or
 * from code.
 */
#include "pointsystem/screens/common/toggle.h"

#include "kit/scene/game_object.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_image.h"
#include "pointsystem/screens/common/toggle_group.h"

namespace zorbel::screens {

void Toggle::Awake() {
  if (_group) _group->Register(this);
  if (_button) _tap = _button->OnClick().Subscribe([this](const kit::Unit&) { OnTap(); });
  Draw();
}

void Toggle::OnTap() {
  if (_isOn) {
    if (_group && !_group->allowSwitchOff) return;
    SetIsOn(false);
    return;
  }
  SetIsOn(true);
}

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  _isOn = on;
  // The value is already set here, so while the others publish false this toggle reads as on; its
  // own true is published last.
  if (on && _group) _group->NotifyOn(this);
  Draw();
  _onValueChanged.OnNext(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  Draw();
}

void Toggle::Draw() {
  if (_check) _check->gameObject().SetActive(_isOn);
}

}  // namespace zorbel::screens
