#pragma once
// The launch scene, the build's first: the consent sequence (AppLauncher),
// then the advertising SDK's start (LaunchFinishTrigger), then "Load"; the
// progress gauge (LaunchLoadingScreen) stays on screen across the change.
#include <nlohmann/json.hpp>

#include "kit/scene/scene.h"

namespace zorbel {

inline constexpr const char* kLaunchSceneName = "Launch";

class RunServices;

// The launch from the run's services (its consent and analytics).
void BuildLaunchScene(kit::Scene& scene, RunServices& services);

// "launch" with the gauge's value while it is on screen, and "consent" with
// the stored decision and each tracking tool's switch.
void AddLaunchState(nlohmann::ordered_json& state);

}  // namespace zorbel
