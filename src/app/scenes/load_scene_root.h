#pragma once
// The "Load" scene's composition root: the persistent services of the app
// shell, the point system (made here when the run has none yet), the
// loading and update popups, the version and user-id texts, the error
// screen, and the LoadScene controller that runs the start-up.
#include <nlohmann/json.hpp>

#include "kit/scene/scene.h"

namespace zorbel {

inline constexpr const char* kLoadSceneName = "Load";

class RunServices;

// "Load" from the run's services.
void BuildLoadScene(kit::Scene& scene, RunServices& services);

// The start-up's part of the automation "state": "load" with "status" and
// "error" while the "Load" scene is loaded.
void AddLoadState(nlohmann::ordered_json& state);

}  // namespace zorbel
