#pragma once
// At most one toggle of the group is on; unless switching off is allowed,
// the one that is on stays on when tapped again.
#include <vector>

namespace zorbel::screens {

class Toggle;

class ToggleGroup {
 public:
  bool allowSwitchOff = false;
  void Register(Toggle* toggle) { _toggles.push_back(toggle); }
  // `toggle` was turned on: the others go off.
  void NotifyOn(Toggle* toggle);
  bool AnyOn() const;
  const std::vector<Toggle*>& Toggles() const { return _toggles; }

 private:
  std::vector<Toggle*> _toggles;
};

}  // namespace zorbel::screens
