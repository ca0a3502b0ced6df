/*
 * Builds the run's point system on one object. Create() loads the client settings, then adds the
 * client, the host and the view in that order, because the host takes the client and the view
 * takes the host's installer. Unless the options bring their own fetch, downloads go through a
 * wrapper that checks the host's cancellation token, so a late result never reaches a point system
 * that is gone.
 */
#include "app/point_system_host.h"
#include "kit/log/log.h"

#include <cstdio>

#include "app/app_context.h"
#include "app/asset_paths.h"
#include "app/development_clock.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "pointsystem/ingame/config/request_data_manager.h"
#include "shared/config/build_settings.h"
#include "shared/config/config_manager.h"

namespace zorbel {

namespace qz = Qz::PointSystem;

PointSystemHost::PointSystemHost(qz::QzPointSystem& client, const ConfigManager& config,
                                 RequestDataManager& downloads, const ILocalClock& clock, PointSystemOptions options)
    : _client(client) {
  // Only an unset fetch is filled in, and it must happen before the options are moved into the
  // installer. A fetch supplied by the caller is used as it is, without the token check.
  if (!options.fetch) options.fetch = GuardedFetch(downloads, _lifetime.Token());
  // The same client object fills all three parts of PointSystemClient.
  _installer = std::make_unique<PointSystemInstaller>(PointSystemClient{client, client, client}, config, clock,
                                                      std::move(options));
}

RequestMissionDataManager::Fetch PointSystemHost::GuardedFetch(RequestDataManager& downloads,
                                                               kit::CancellationToken lifetime) {
  // The download utility outlives the host; a sheet that arrives after a
  // retry replaced this host must not reach the old mission map.
  return [&downloads, lifetime](const std::string& url, RequestDataManager::Success success,
                                RequestDataManager::Failed failed) {
    // Both callbacks hold their own copy of the token and no pointer to the host, so they can
    // still check it after the host is destroyed.
    downloads.Request(
        url,
        [lifetime, success](DateTime stamp, const std::string& body) {
          // After cancellation the result is dropped silently: neither success nor failed is
          // called. An empty callback is skipped in the same way.
          if (!lifetime.IsCancelled() && success) success(stamp, body);
        },
        [lifetime, failed] {
          if (!lifetime.IsCancelled() && failed) failed();
        });
  };
}

namespace {

std::optional<qz::QzPointSystemSettings> LoadClientSettings(qz::PointSystemPlatform platform) {
  std::string error;
  auto settings = qz::QzPointSystemSettings::LoadFile(
      AssetPath("pointsystem/" + qz::QzPointSystemSettings::AssetFileName(platform)), &error);
  if (!settings) {
    kit::log::Info("point system: settings asset: %s", error.c_str());
    return std::nullopt;
  }
  // One local zorbel-server for every endpoint (--services).
  const std::string& services = AppContext::Current().services_url;
  // Applied to both platforms' settings, since each is loaded through this function.
  if (!services.empty()) settings->OverrideServerUrl(services);
  return settings;
}

}  // namespace

// From the run's build settings and context; an empty save password means
// the application identifier.
PointSystemOptions PointSystemOptionsFor(const BuildSettings& build, const AppContext& context) {
  PointSystemOptions options;
  options.data_dir = context.data_dir;
  options.save_password = build.save_password.empty() ? build.application_identifier : build.save_password;
  options.is_development = build.is_development;
  options.sheet.data_host_base_url = build.data_host_base_url;
  options.sheet.application_identifier = build.application_identifier;
  options.sheet.version = build.version;
  options.sheet.data_dir = context.data_dir;
  return options;
}

PointSystemHost* PointSystemHost::Create(kit::Scene& scene, const ConfigManager& config,
                                         RequestDataManager& downloads) {
  auto ios = LoadClientSettings(qz::PointSystemPlatform::IOS);
  auto android = LoadClientSettings(qz::PointSystemPlatform::Android);
  // Both assets are required, although the client below is made for Android. Checking before the
  // object is created means a failure leaves nothing behind in the scene.
  if (!ios || !android) return nullptr;
  kit::GameObject* obj = scene.CreateObject(kObjectName);
  kit::SceneManager::Main().DontDestroyOnLoad(obj);
  // The client first: its Update resumes the requests before the flow looks at them.
  auto* client = obj->AddComponent<qz::QzPointSystem>(*ios, *android, qz::PointSystemPlatform::Android,
                                                      kit::HttpClient::Default(), kit::Clock::Main());
  auto* host =
      obj->AddComponent<PointSystemHost>(*client, config, downloads, DevelopmentClock::ForRun(),
                                         PointSystemOptionsFor(BuildSettings::Current(), AppContext::Current()));
  // View() may be used only after this assignment, as _view starts out null.
  host->_view = obj->AddComponent<PointSystemView>(host->Installer());
  return host;
}

PointSystemHost* PointSystemHost::Find() { return kit::SceneManager::Main().FindObjectOfType<PointSystemHost>(); }

kit::Scheduler& PointSystemHost::Routines() { return gameObject().Routines(); }

// Destroys the whole object and not just this component, so the client and the view go together
// with the host that refers to them.
void PointSystemHost::Discard() { kit::SceneManager::Main().Destroy(&gameObject()); }

}  // namespace zorbel
