/*
 * Subscribes at start to the button on the same object and forwards its clicks to the virtual
 * OnClick; without a button it logs a warning, and Init runs either way.
 */
#include "ui/button_origin.h"
#include "kit/log/log.h"

#include <cstdio>

#include "kit/scene/game_object.h"
#include "kit/ui/button.h"

namespace zorbel {

void ButtonOrigin::Start() {
  if (auto* button = gameObject().GetComponent<kit::Button>()) {
    _clickSubscription = button->OnClick().Subscribe([this](const kit::Unit&) { OnClick(); });
  } else {
    kit::log::Warning("ButtonOrigin: %s has no button", gameObject().Name().c_str());
  }
  Init();
}

}  // namespace zorbel
