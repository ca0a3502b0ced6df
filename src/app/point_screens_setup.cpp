/*
 * Connects the point-system screens to the app. RegisterPointScreens() fills the shared
 * environment and registers builders that read it whenever a scene is built, while
 * AddPointScreensState() reports the screens' current state as JSON. The builders refer to the
 * environment instead of copying it, so it must stay in place for as long as scenes can be built.
 */
#include "app/point_screens_setup.h"

#include "app/app_context.h"
#include "app/asset_paths.h"
#include "app/scenes/point_screens_host_scene.h"
#include "kit/app/engine.h"
#include "kit/log/log.h"
#include "pointsystem/screens/root/root_lifetime_scope.h"
#include "pointsystem/screens/common/scene_names.h"
#include "pointsystem/screens/exchange/exchange_life_time_scope.h"
#include "pointsystem/screens/giftcode/gift_code_life_time_scope.h"
#include "pointsystem/screens/history/point_history_life_time_scope.h"
#include "pointsystem/screens/settingmenu/setting_menu_life_time_scope.h"
#include "shared/config/build_settings.h"

namespace zorbel {

namespace qz = Qz::PointSystem;
namespace ps = screens;

namespace {

std::optional<qz::QzPointSystemSettings> ClientSettings(qz::PointSystemPlatform platform) {
  std::string error;
  auto settings = qz::QzPointSystemSettings::LoadFile(
      AssetPath("pointsystem/" + qz::QzPointSystemSettings::AssetFileName(platform)), &error);
  // A settings asset that does not load is not fatal here: the reason is logged and that
  // platform's settings stay empty, while the other platform's are loaded on their own.
  if (!settings) {
    kit::log::Info("point screens: client settings asset: %s", error.c_str());
    return std::nullopt;
  }
  const std::string& services = AppContext::Current().services_url;
  // A services address given for the run replaces the asset's server URL; an empty one leaves the
  // asset's own.
  if (!services.empty()) settings->OverrideServerUrl(services);
  return settings;
}

void SetUpEnvironment(ps::ScreensEnvironment& environment) {
  const BuildSettings& build = BuildSettings::Current();
  environment.assetFolder =
      AssetPath(std::string("pointscreens/") + (build.is_development ? "development/" : "production/"));
  environment.clientSettingsIOS = ClientSettings(qz::PointSystemPlatform::IOS);
  environment.clientSettingsAndroid = ClientSettings(qz::PointSystemPlatform::Android);
  environment.http = &kit::HttpClient::Default();
  environment.frameClock = &kit::Clock::Main();
  environment.appVersion = build.version;
  environment.loadScene = [](const std::string& name) { kit::SceneManager::Main().LoadScene(name); };
  // This callback and the clipboard and quit ones look the engine up when called instead of
  // capturing it, so a call made while no engine is current does nothing.
  environment.openUrl = [](const std::string& url) {
    if (kit::Engine* engine = kit::Engine::Current()) engine->GetPlatform().OpenUrl(url);
  };
  environment.setClipboard = [](const std::string& text) {
    if (kit::Engine* engine = kit::Engine::Current()) engine->GetPlatform().SetClipboardText(text);
  };
  environment.quit = [] {
    if (kit::Engine* engine = kit::Engine::Current()) engine->RequestQuit();
  };
}

}  // namespace

void RegisterPointScreens(kit::SceneManager& scenes, ps::ScreensEnvironment& environment) {
  // Filled before the first registration, so a builder finds the environment complete however soon
  // it runs.
  SetUpEnvironment(environment);
  // Capturing env by reference reaches the environment itself, not this local name, so the
  // builders stay valid after the function returns. The const keeps them from changing what the
  // other scenes share.
  const ps::ScreensEnvironment& env = environment;
  scenes.Register(ps::SceneNames::Exchange,
                  [&env](kit::Scene& scene) { ps::ExchangeLifeTimeScope::BuildScene(scene, env); });
  scenes.Register(ps::SceneNames::GiftCode,
                  [&env](kit::Scene& scene) { ps::GiftCodeLifeTimeScope::BuildScene(scene, env); });
  scenes.Register(ps::SceneNames::PointHistory,
                  [&env](kit::Scene& scene) { ps::PointHistoryLifeTimeScope::BuildScene(scene, env); });
  scenes.Register(ps::SceneNames::SettingMenu,
                  [&env](kit::Scene& scene) { ps::SettingMenuLifeTimeScope::BuildScene(scene, env); });
  scenes.Register(kPointScreensHostSceneName, [&env](kit::Scene& scene) { BuildPointScreensHostScene(scene, env); });
}

void AddPointScreensState(nlohmann::ordered_json& state) {
  ps::RootLifetimeScope* root = ps::RootLifetimeScope::Find();
  if (!root) {
    // The key is written even without a root, so a reader can tell "no screens yet" from a state
    // that lacks this part.
    state["screens"] = nullptr;
    return;
  }
  kit::Scene* active = kit::SceneManager::Main().ActiveScene();
  nlohmann::ordered_json screens;
  // Between scenes there may be no active one; the name is then an empty string and the other
  // fields are still reported.
  screens["scene"] = active ? active->Name() : "";
  screens["stack"] = root->Scenes().Stack();
  screens["return_scene"] = root->Scenes().ReturnSceneName();
  screens["user_id"] = root->User().UserId();
  screens["point"] = root->User().Point();
  screens["loading"] = root->Loading().IsShown();
  screens["error_popup"] = root->ErrorPopup().StateName();
  state["screens"] = screens;
}

}  // namespace zorbel
