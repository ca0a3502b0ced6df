#pragma once
// "PointScreensHost": the app's way into the point-system screens. Entered
// from the game, it registers the player with the point service through the
// screens' root and then opens the setting menu as the first screen; the
// screens come back here when they are left, and the host then offers to open
// them again or to go back to the game.
#include "kit/scene/scene.h"
#include "pointsystem/screens/common/screens_environment.h"

namespace zorbel {

inline constexpr const char* kPointScreensHostSceneName = "PointScreensHost";

void BuildPointScreensHostScene(kit::Scene& scene, const screens::ScreensEnvironment& environment);

}  // namespace zorbel
