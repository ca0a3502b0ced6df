#pragma once
// The point-system screens in this app: their scenes in the registry, what
// they take from the app (assets of the build's mode, the client settings of
// this run, the platform's browser, clipboard and quit), and their part of
// the automation channel's state.
#include <nlohmann/json.hpp>

#include "kit/scene/scene_manager.h"
#include "pointsystem/screens/common/screens_environment.h"

namespace zorbel {

// Fills `environment` (the run's; it outlives the scenes) and registers the
// scenes, which are built from it.
void RegisterPointScreens(kit::SceneManager& scenes, screens::ScreensEnvironment& environment);
// "screens": the scene shown, the back stack, the cached user id and point,
// and the error popup's state; null before the package's root exists.
void AddPointScreensState(nlohmann::ordered_json& state);

}  // namespace zorbel
