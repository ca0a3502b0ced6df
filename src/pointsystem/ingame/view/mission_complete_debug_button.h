#pragma once
// Developer button: claims the mission set on it at the point service
// without playing it (the claim runs on `routines`, not on the button).
#include "ui/button_origin.h"

namespace kit {
class Scheduler;
}

namespace zorbel {

class IPointSystemController;

class MissionCompleteDebugButton : public ButtonOrigin {
 public:
  // Both must outlive the button.
  MissionCompleteDebugButton(IPointSystemController& pointSystem, kit::Scheduler& routines)
      : _pointSystem(pointSystem), _routines(routines) {}

  void OnClick() override;

  int missionId = 0;
  int missionNumber = 0;

 private:
  IPointSystemController& _pointSystem;
  kit::Scheduler& _routines;
};

}  // namespace zorbel
