/*
 * Hides the window by scale alone; its object is not deactivated.
 */
#include "pointsystem/ingame/view/debug_window.h"

#include "kit/scene/game_object.h"

namespace zorbel {

void DebugWindow::Start() {
  if (_isDevelopment) return;
  transform().localScale = {0, 0, 0};
}

}  // namespace zorbel
