/*
 * Sends a click to the subscribers unless interactable is off, and rescales the object when the
 * pressed state changes.
 */
#include "kit/ui/button.h"

#include "kit/scene/game_object.h"

namespace kit {

void Button::Click() {
  if (!interactable) return;
  on_click_.OnNext(Unit{});
}

void Button::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  float s = pressed ? pressedScale : 1.0f;
  // Release sets the scale to 1, not to what it was before the press.
  gameObject().transform.localScale = {s, s, 1};
}

}  // namespace kit
