#pragma once
// Put on a popup of the loading layer: while a system dialog (an error
// popup) is up, the popup fades out of sight, so none of its text shows
// around the dialog, and comes back when the dialog has gone. It keeps its
// own state (shown, counting loads) meanwhile.
#include "kit/scene/component.h"

namespace kit {
class CanvasGroup;
}

namespace zorbel::ui {

class DialogStepAside : public kit::Component {
 public:
  void Awake() override;
  void Update(float delta_seconds) override;

  // True while a system dialog's shade is the topmost thing a tap reaches.
  static bool DialogUp();

 private:
  kit::CanvasGroup* _group = nullptr;
};

}  // namespace zorbel::ui
