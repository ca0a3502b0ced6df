#pragma once
// The point menu's side button at the screen's edge. The first tap slides
// it out to `selectedAnchoedPosX`; a tap while it is out opens its popup
// (the point menu). 3 seconds of real time after the last tap it slides
// back to `defaultAnchoedPosX`. Slides take 0.3 s.
#include "kit/routine/scheduler.h"
#include "ui/button_origin.h"

namespace zorbel {

class BasePopupView;

class SidePopupButton : public ButtonOrigin {
 public:
  static constexpr float kSelectSeconds = 3.0f;
  static constexpr float kSlideSeconds = 0.3f;

  // `popup` (may be null) must outlive the button.
  SidePopupButton(BasePopupView* popup, float defaultX, float selectedX)
      : defaultAnchoedPosX(defaultX), selectedAnchoedPosX(selectedX), _popup(popup) {}

  void OnClick() override;

  bool IsSelected() const { return _isSelect; }
  float RemainingSeconds() const { return _timer; }

  float defaultAnchoedPosX;
  float selectedAnchoedPosX;

 private:
  kit::Routine Countdown();
  void SlideTo(float x);

  BasePopupView* _popup;
  bool _isSelect = false;
  float _timer = 0;
  kit::RoutineHandle _countdown;
};

}  // namespace zorbel
