/*
 * Init subscribes the popup to max-level merges; each one shows it.
 */
#include "game/view/popup/max_ball_popup.h"

namespace zorbel {

void MaxBallPopup::Init() {
  _subscription = _connect.ObservableMaxLevelMerged().Subscribe([this](const kit::Unit&) { Show(); });
}

}  // namespace zorbel
