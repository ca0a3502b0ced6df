#include "app/scene_registry.h"

#include "app/scenes/showcase_scene.h"
#include "game/view/main_scene.h"

namespace zorbel {

void RegisterScenes(kit::SceneManager& scenes) {
  scenes.Register(kShowcaseSceneName, BuildShowcaseScene);
  scenes.Register(kMainSceneName, BuildMainScene);
}

std::string FirstSceneName() { return kShowcaseSceneName; }

void AddGameStateProviders(kit::AutomationChannel& channel) { channel.AddStateProvider(AddPuzzleState); }

}  // namespace zorbel
