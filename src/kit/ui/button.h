#pragma once
// A tappable element: a press that starts and ends on it is a click. While
// pressed it shrinks a little so the player feels the touch.
#include <functional>
#include <vector>

#include "kit/stream/subject.h"
#include "kit/ui/ui_element.h"

namespace kit {

class Button : public Component {
 public:
  bool interactable = true;
  // Drawn as not usable now, though it may still take taps (to say why, or
  // to offer another way). Set by the interface's disabled style; reported
  // to automation with the node.
  bool looksDisabled = false;
  float pressedScale = 0.94f;

  const Observable<Unit>& OnClick() const { return on_click_; }
  // Runs the click as a release over the button would.
  void Click();

  void SetPressed(bool pressed);
  bool IsPressed() const { return pressed_; }

 private:
  Subject<Unit> on_click_;
  bool pressed_ = false;
};

}  // namespace kit
