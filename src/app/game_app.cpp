#include "app/game_app.h"
#include "kit/log/log.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/asset_paths.h"
#include "app/record_session.h"
#include "app/run_services.h"
#include "app/scene_registry.h"
#include "consent/url_parameter_handler.h"
#include "kit/platform/app_lifecycle.h"
#include "kit/platform/background_work.h"
#include "kit/app/engine.h"
#include "kit/automation/automation_channel.h"
#include "kit/automation/page_channel.h"
#include "kit/net/http_client.h"
#include "kit/platform/data_file.h"
#include "kit/platform/data_folder.h"
#include "kit/platform/platform.h"
#include "kit/prefs/player_prefs.h"
#include "kit/scene/scene_manager.h"
#include "kit/util/uuid.h"
#include "pointsystem/client/facade/client_token_domain.h"
#include "shared/config/build_settings.h"

namespace zorbel {
namespace {

std::string BuildSettingsPath(const AppOptions& o) {
  return o.config.empty() ? AssetPath("build/development.json") : o.config;
}

bool LoadBuildSettings(const AppOptions& o) {
  std::string path = BuildSettingsPath(o);
  BuildSettings settings;
  std::string error;
  if (!BuildSettings::Load(path, settings, &error)) {
    kit::log::Info("zorbel: build settings: %s", error.c_str());
    return false;
  }
  BuildSettings::SetCurrent(settings);
  return true;
}

// The keys a damaged key-value store gives up before it is set aside: the
// player's identity at the point service, which nothing else can restore.
const std::vector<std::string>& CarriedKeys() {
  static const std::vector<std::string> keys = {Qz::PointSystem::ClientTokenRepository::kKey};
  return keys;
}

// The data folder, private to the player. Only a folder that cannot be made
// at all stops the start.
bool PrepareDataFolder(const AppOptions& o) {
  std::string dir = o.data_dir.empty() ? kit::Platform::DefaultDataFolder() : o.data_dir;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::string error;
  if (!kit::DataFolder::Prepare(dir, &error)) {
    kit::log::Error("zorbel: cannot create the data folder %s: %s", dir.c_str(), error.c_str());
    return false;
  }
  AppContext::Current().data_dir = dir;
  return true;
}

// The key-value store in the data folder. One that cannot be opened leaves
// the game running in memory (logged by the store).
void OpenPrefs(const std::string& dir) {
  if (!kit::PlayerPrefs::Open(dir, CarriedKeys())) {
    kit::log::Error("zorbel: the key-value store in %s is not available; this run keeps its values in memory only",
                    dir.c_str());
  }
}

// --services: the data host, the region check and the house-ad server are
// one zorbel-server (the point service follows in its client's settings).
void PointEverythingAt(const std::string& services) {
  BuildSettings settings = BuildSettings::Current();
  settings.data_host_base_url = services;
  settings.region_check_base_url = services;
  settings.house_ad_url = services + "housead/";
  settings.remote_config_url = services + "apps/remote_config/";
  BuildSettings::SetCurrent(settings);
}

// --ads: the local advert SDK's behaviour for the run.
bool LoadAdsSettings(const AppOptions& o) {
  if (o.ads.empty()) return true;
  std::string error;
  if (!ads::LocalAdSettings::Load(o.ads, AppContext::Current().ads, &error)) {
    kit::log::Error("zorbel: --ads: %s", error.c_str());
    return false;
  }
  return true;
}

void SetUpRun(const AppOptions& o) {
  AppContext::Current().seed = o.seed;
  AppContext::Current().headless = o.headless;
  AppContext::Current().autoplay = o.autoplay;
  AppContext::Current().debug_window = o.debug_window;
  AppContext::Current().services_url = o.services;
  AppContext::Current().clock_offset_hours = o.clock_offset_hours;
  if (!o.services.empty()) PointEverythingAt(o.services);
  UrlParameterHandler::SetQuerySource([query = QueryOf(o.open_url)] { return query; });
  const BuildSettings& b = BuildSettings::Current();
  kit::HttpSettings http;
  http.connect_timeout_ms = b.http_connect_timeout_ms;
  http.total_timeout_ms = b.http_total_timeout_ms;
  http.answer_limit = {b.http_answer_limit.wire_bytes, b.http_answer_limit.body_bytes};
  for (const auto& [kind, limit] : b.http_answer_limits) http.answer_limits[kind] = {limit.wire_bytes, limit.body_bytes};
  kit::HttpClient::Default().SetSettings(http);
}

// --screenshot, or last-frame.png of the data folder; true when none is asked for.
bool SaveScreenshot(kit::Renderer& renderer, const AppOptions& o) {
  if (o.screenshot.empty()) return true;
  if (!o.screenshot_in_data_folder) return renderer.Screenshot(o.screenshot);
  std::optional<std::string> png = renderer.ScreenshotPng();
  std::string error;
  if (png && kit::DataFile::Replace(o.screenshot, *png, &error, kit::DataFile::Durability::None)) return true;
  if (png) kit::log::Error("zorbel: cannot write %s: %s", o.screenshot.c_str(), error.c_str());
  return false;
}

int RunHeadlessFrames(kit::Engine& engine, const AppOptions& o) {
  long frames = o.frames < 0 ? 1 : o.frames;
  for (long i = 0; i < frames && !engine.QuitRequested(); ++i) engine.RunFrame();
  return SaveScreenshot(engine.GetRenderer(), o) ? 0 : 1;
}

}  // namespace

int RunGame(const AppOptions& options, const char* argv0) {
  InitAssetRoot(argv0);
  AppOptions o = options;
  RecordSession recording;  // --record, --replay, and the record a bug report keeps
  if (!recording.Prepare(o)) return 1;
  if (!LoadBuildSettings(o) || !LoadAdsSettings(o) || !PrepareDataFolder(o)) return 1;
  if (!recording.Open(o, AppContext::Current().data_dir, BuildSettingsPath(o))) return 1;
  SetUpRun(o);

  kit::EngineConfig config;
  config.window = {o.width, o.height, o.headless, true, BuildSettings::Current().product_name};
  config.render = !o.no_render;
  config.draw_on_demand = !o.draw_every_frame;
  const std::string& data_dir = AppContext::Current().data_dir;
  if (!data_dir.empty()) config.program_cache_dir = data_dir + "gl_programs";
  std::string error;
  // The first random draw sets up OpenSSL's generator (its configuration
  // file, the seed), about a millisecond; the first frame's balls each take
  // a UUID, so it is done while SDL makes the window.
  auto random_source = kit::StartBackground([] { kit::NewUuid(); });
  // The key-value store (SQLite's set-up, the file's checks, its values
  // read) opens meanwhile too: nothing reads it before the scenes start.
  auto prefs_open = kit::StartBackground([&data_dir] { OpenPrefs(data_dir); });
  auto engine = kit::Engine::Create(config, &error);
  random_source.get();
  prefs_open.get();
  if (!engine) {
    kit::log::Error("zorbel: cannot start: %s", error.c_str());
    return 1;
  }
  if (!o.language.empty()) engine->GetPlatform().SetSystemLanguage(o.language);
  if (o.safe_area) {
    const auto& a = *o.safe_area;
    engine->GetPlatform().SimulateSafeArea(kit::Rect{a[0], a[1], a[2], a[3]});
  }
  // The one place where the run's services are made, in their fixed order,
  // before any scene asks for them.
  RunServices services(kit::SceneManager::Main());
  recording.Attach(*engine, services);
  RegisterScenes(kit::SceneManager::Main(), services);
  std::string first = o.start_scene.empty() ? FirstSceneName() : o.start_scene;
  if (!kit::SceneManager::Main().IsRegistered(first)) {
    kit::log::Info("zorbel: unknown scene \"%s\"", first.c_str());
    return 2;
  }
  kit::SceneManager::Main().LoadScene(first);

  int status = 0;
  if (o.automation || kit::InBrowserPage()) {
    // In the browser the channel is always there (window.zorbel.automation);
    // --automation makes frames run only when asked, as on the desktop.
    kit::AutomationChannel channel(*engine);
    AddGameStateProviders(channel, services);
    recording.Serve(channel);
    // The app to the background and back, as a phone would send it.
    channel.AddCommand("pause", [](const nlohmann::json&) {
      kit::AppLifecycle::SetPaused(true);
      return nlohmann::ordered_json{{"ok", true}, {"paused", true}};
    });
    channel.AddCommand("resume", [](const nlohmann::json&) {
      kit::AppLifecycle::SetPaused(false);
      return nlohmann::ordered_json{{"ok", true}, {"paused", false}};
    });
    status = kit::InBrowserPage() ? kit::RunPage(*engine, channel, o.automation) : channel.Run(std::cin, std::cout);
  } else if (recording.Replaying()) {
    status = recording.RunReplay(*engine);
    if (!SaveScreenshot(engine->GetRenderer(), o)) status = 1;
  } else if (o.headless) {
    status = RunHeadlessFrames(*engine, o);
  } else {
    engine->RunUntilQuit(o.frames);
    if (!SaveScreenshot(engine->GetRenderer(), o)) status = 1;
  }
  kit::AppLifecycle::Quit();
  kit::PlayerPrefs::Save();
  status = recording.Finish(status);
  engine.reset();
  return status;
}

}  // namespace zorbel
