#pragma once
// The one look of a button that cannot do its job now (an item with none
// left, an exchange the balance does not cover): the button's face turns one
// grey, the same for every button, and every panel, text and icon drawn on
// it turns grey by its own brightness, pressed towards a middle grey, so the
// parts keep telling apart while the colour is gone. Buttons inside the
// button (an item's shop button) keep their own look.
#include "kit/math/vec.h"
#include "kit/scene/game_object.h"

namespace zorbel::ui {

// The face of every disabled button (its own panel), with `alpha`.
kit::Color DisabledFaceColor(float alpha = 1.0f);
// The colour a part drawn on a disabled button takes instead of `color`.
kit::Color DisabledColor(kit::Color color);

// Puts the button (an object with a kit::Button, or any node) into the
// disabled look, or gives every part its own colour back. Whether it still
// takes taps is the caller's: set kit::Button::interactable for that. Parts
// added or recoloured while it is disabled are greyed by the next call.
void ApplyDisabledStyle(kit::GameObject& button, bool disabled);
bool HasDisabledStyle(const kit::GameObject& button);

}  // namespace zorbel::ui
