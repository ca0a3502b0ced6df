#include "app/scene_registry.h"

#include "app/scenes/showcase_scene.h"

namespace zorbel {

void RegisterScenes(kit::SceneManager& scenes) { scenes.Register(kShowcaseSceneName, BuildShowcaseScene); }

std::string FirstSceneName() { return kShowcaseSceneName; }

void AddGameStateProviders(kit::AutomationChannel&) {}

}  // namespace zorbel
