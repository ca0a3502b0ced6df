#pragma once
// An on/off switch on a button; in a group, turning one on turns the others
// off. OnValueChanged publishes every change of IsOn.
#include "kit/scene/component.h"
#include "kit/stream/subject.h"
#include "kit/stream/subscription.h"

namespace kit {
class Button;
class UiImage;
}  // namespace kit

namespace zorbel::screens {

class ToggleGroup;

class Toggle : public kit::Component {
 public:
  // `check` is drawn while on (may be null).
  Toggle(kit::Button* button, kit::UiImage* check, ToggleGroup* group)
      : _button(button), _check(check), _group(group) {}
  void Awake() override;
  bool IsOn() const { return _isOn; }
  // Publishes only when the value changes.
  void SetIsOn(bool on);
  // Sets the value without publishing (the group's housekeeping).
  void SetIsOnWithoutNotify(bool on);
  const kit::Observable<bool>& OnValueChanged() const { return _onValueChanged; }

 private:
  void OnTap();
  void Draw();

  kit::Button* _button;
  kit::UiImage* _check;
  ToggleGroup* _group;
  bool _isOn = false;
  kit::Subject<bool> _onValueChanged;
  kit::Subscription _tap;
};

}  // namespace zorbel::screens
