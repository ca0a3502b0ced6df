/*
 * Switches off the other toggles through their public setter, so their observers hear of it too.
 */
#include "pointsystem/screens/common/toggle_group.h"

#include "pointsystem/screens/common/toggle.h"

namespace zorbel::screens {

void ToggleGroup::NotifyOn(Toggle* toggle) {
  for (Toggle* other : _toggles) {
    // SetIsOn(false) does not call back into NotifyOn, so this cannot recurse.
    if (other != toggle && other->IsOn()) other->SetIsOn(false);
  }
}

bool ToggleGroup::AnyOn() const {
  for (const Toggle* toggle : _toggles) {
    if (toggle->IsOn()) return true;
  }
  return false;
}

}  // namespace zorbel::screens
