#pragma once
// A toggle button of one feedback switch (music, effects, vibration): shows
// `activeSp` while its feature is on and `inactiveSp` while it is off,
// follows the switch from when it starts, and flips it on a click. The icon
// is drawn by the button's image (its colour) and its label (its glyph).
#include <string>

#include "kit/math/vec.h"
#include "kit/stream/observable.h"
#include "ui/button_origin.h"

namespace kit {
class UiImage;
class UiText;
}  // namespace kit

namespace zorbel {

struct SwitchIcon {
  std::string text;
  kit::Color color;
};

class SwitchButton : public ButtonOrigin {
 public:
  SwitchIcon activeSp;
  SwitchIcon inactiveSp;
  // The button's image and label; either may be null.
  kit::UiImage* image = nullptr;
  kit::UiText* label = nullptr;

  void Init() override;
  void OnClick() override { Switch(); }

 protected:
  virtual bool IsOn() const = 0;
  virtual void Switch() = 0;
  virtual const kit::Observable<bool>* Switched() const = 0;

 private:
  void ShowState(bool on);
  kit::Subscription _switchedSubscription;
};

}  // namespace zorbel
