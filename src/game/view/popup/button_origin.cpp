/*
 * Connects the button on its own object to OnClick when it starts, then calls Init.
 */
#include "game/view/popup/button_origin.h"

#include <cstdio>

#include "kit/scene/game_object.h"
#include "kit/ui/button.h"

namespace zorbel {

void ButtonOrigin::Start() {
  if (auto* button = gameObject().GetComponent<kit::Button>()) {
    _clickSubscription = button->OnClick().Subscribe([this](const kit::Unit&) { OnClick(); });
  } else {
    std::fprintf(stderr, "ButtonOrigin: %s has no button\n", gameObject().Name().c_str());
  }
  // Init runs even when no button was found.
  Init();
}

}  // namespace zorbel
