/*
 * Ties scene names to the code that builds them, and adds the game's state writers to the
 * automation channel. The launch, "Load" and "Main" builders capture the run's services by
 * reference, so the services must outlive the registrations and the channel. Each state writer
 * puts its own keys into the shared JSON object and copes with parts of the game that are not
 * there yet.
 */
#include "app/scene_registry.h"

#include "ads/ads_state.h"
#include "app/app_context.h"
#include "app/point_screens_setup.h"
#include "app/point_system_host.h"
#include "app/run_services.h"
#include "app/scenes/launch_scene.h"
#include "app/scenes/load_scene_root.h"
#include "app/scenes/main_scene.h"
#include "app/scenes/showcase_scene.h"
#include "app/version_check_manager.h"
#include "game/view/sound/sound_state.h"
#include "shared/mission/mission_key.h"
#include "slot/slot_scene_installer.h"
#include "slot/slot_scene_util.h"
#include "slot/slot_state.h"
#include "ui/base_popup_view.h"

namespace zorbel {
namespace {

// The point system's part of the state: the last known balance (null
// without a point system) and the mission counters of the save file.
void AddPointSystemState(nlohmann::ordered_json& state) {
  // The host may be missing. The balance is then written as null and the three other keys are left
  // out, so a reader should test the balance first.
  PointSystemHost* host = PointSystemHost::Find();
  if (!host) {
    state["point_balance"] = nullptr;
    return;
  }
  PointSystemInstaller& ps = host->Installer();
  state["point_balance"] = ps.User().GetUserPoint();
  state["point_user_id"] = ps.User().GetUserId();
  state["point_system_ready"] = host->View().HasCompleteInit();
  nlohmann::ordered_json counters = nlohmann::ordered_json::object();
  for (const char* key : MissionKey::All()) {
    // Skips an empty key, whose first character is already the terminator.
    if (*key) counters[key] = ps.MissionProgress().GetAdvanceCount(key);
  }
  state["mission_counters"] = counters;
}

// The game's popups, and the forced-update popup of the "Load" scene.
void AddPopupState(nlohmann::ordered_json& state) {
  std::vector<std::string> names = BasePopupView::ShownPopupNames();
  // The forced-update popup is added by hand because its visibility is held by the version check.
  // The lookup gives null while no such object exists.
  auto* update = kit::SceneManager::Main().FindObjectOfType<VersionCheckManager>();
  if (update && update->IsShown()) names.push_back("UpdatePopup");
  state["popups"] = names;
}

}  // namespace

void RegisterScenes(kit::SceneManager& scenes, RunServices& services) {
  scenes.Register(kShowcaseSceneName, BuildShowcaseScene);
  scenes.Register(kLaunchSceneName, [&services](kit::Scene& scene) { BuildLaunchScene(scene, services); });
  scenes.Register(kLoadSceneName, [&services](kit::Scene& scene) { BuildLoadScene(scene, services); });
  scenes.Register(SlotSceneUtil::kSceneName, SlotSceneInstaller::Install);
  // The context is read when "Main" is built, not at registration, so the options follow whatever
  // context is current at that moment.
  scenes.Register(kMainSceneName, [&services](kit::Scene& scene) {
    BuildMainScene(scene, MainSceneOptions::From(AppContext::Current(), services));
  });
  RegisterPointScreens(scenes, services.PointScreens());
}

std::string FirstSceneName() { return kLaunchSceneName; }

void AddGameStateProviders(kit::AutomationChannel& channel, const RunServices& services) {
  channel.AddStateProvider(AddLaunchState);
  channel.AddStateProvider(AddLoadState);
  channel.AddStateProvider(AddPointSystemState);
  channel.AddStateProvider(AddPopupState);
  channel.AddStateProvider(AddPuzzleState);
  // Asks for the advert services on each call: the pointer is null until they start, and a pointer
  // captured here would stay null.
  channel.AddStateProvider(
      [&services](nlohmann::ordered_json& state) { AddAdsState(services.Advertising(), state); });
  channel.AddStateProvider(AddPointScreensState);
  channel.AddStateProvider(AddSlotState);
  channel.AddStateProvider(AddSoundState);
}

}  // namespace zorbel
