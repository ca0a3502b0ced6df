#pragma once
// The build's scenes: every scene the game can load, by name, and the game's
// part of the automation channel's state.
#include <string>

#include "kit/automation/automation_channel.h"
#include "kit/scene/scene_manager.h"

namespace zorbel {

class RunServices;

// Every scene, built from the run's services (which outlive the scenes).
void RegisterScenes(kit::SceneManager& scenes, RunServices& services);
std::string FirstSceneName();
void AddGameStateProviders(kit::AutomationChannel& channel, const RunServices& services);

}  // namespace zorbel
