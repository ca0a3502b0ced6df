#include "game/view/popup/max_ball_popup.h"

namespace zorbel {

void MaxBallPopup::Init() {
  // Decided a frame later, once the other reactions to the merge have shown theirs.
  _subscription = _connect.ObservableMaxLevelMerged().Subscribe([this](const kit::Unit&) { _waiting = true; });
}

void MaxBallPopup::Update(float) {
  if (!_waiting || !ShownPopupNames().empty()) return;
  _waiting = false;
  Show();
}

}  // namespace zorbel
