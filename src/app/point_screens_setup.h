#pragma once
// The point-system screens in this app: their scenes in the registry, what
// they take from the app (assets of the build's mode, the client settings of
// this run, the platform's browser, clipboard and quit), and their part of
// the automation channel's state.
#include <nlohmann/json.hpp>

#include "kit/scene/scene_manager.h"

namespace zorbel {

void RegisterPointScreens(kit::SceneManager& scenes);
// "screens": the scene shown, the back stack, the cached user id and point,
// and the error popup's state; null before the package's root exists.
void AddPointScreensState(nlohmann::ordered_json& state);

}  // namespace zorbel
