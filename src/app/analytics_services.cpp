/*
 * Wires the analytics side of a run together: three SDK layers that write to the run's one
 * journal, and a manager on top of the analytics and attribution layers. Construction only
 * connects them; Awake then gives the journal its file and adds the segments component. The remote
 * configuration is requested over HTTP with a device id kept in the player prefs, and its answer
 * comes back through a callback.
 */
#include "app/analytics_services.h"

#include <cstdio>
#include <map>
#include <random>

#include "analytics/remote_config_answer.h"
#include "analytics/remote_config_manager.h"
#include "analytics/sdk/sdk_journal.h"
#include "app/app_context.h"
#include "consent/cmp/cmp_native_prefs.h"
#include "kit/log/log.h"
#include "kit/net/http_client.h"
#include "kit/prefs/player_prefs.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "shared/config/build_settings.h"

namespace zorbel {
namespace {


// The install's id at the analytics service: random hex, made once.
std::string DeviceId() {
  constexpr const char* kKey = "AnalyticsDeviceId";
  std::string id = kit::PlayerPrefs::GetString(kKey, "");
  if (!id.empty()) return id;
  std::random_device random;
  char text[33];
  // Each pass writes eight digits and a terminator that the next pass overwrites; the last, at i =
  // 24, puts it in text[32], hence the 33 bytes.
  for (int i = 0; i < 32; i += 8) std::snprintf(text + i, 9, "%08x", random());
  id = text;
  kit::PlayerPrefs::SetString(kKey, id);
  kit::PlayerPrefs::Save();
  return id;
}

// The analytics service's remote configuration of this app: a flat JSON
// object of strings from the stand-in services.
void FetchRemoteConfig(std::function<void(std::optional<std::map<std::string, std::string>>)> done) {
  kit::HttpRequest request;
  request.url = BuildSettings::Current().remote_config_url + "?device=" + DeviceId();
  request.kind = "remote_config";
  kit::HttpClient::Default().Send(std::move(request), [done](const kit::HttpResponse& response) {
    if (!response.Ok()) {
      kit::log::Info("analytics: remote configuration not available: %s", kit::log::Excerpt(response.error).c_str());
      done(std::nullopt);
      return;
    }
    std::string error;
    auto values = ParseRemoteConfigAnswer(response.body, &error);
    // An unreadable answer still goes on to done, with values empty, so the caller hears back just
    // as after a failed request.
    if (!values) kit::log::Warning("analytics: the remote configuration is unreadable: %s", error.c_str());
    done(std::move(values));
  });
}

}  // namespace

AnalyticsServices::AnalyticsServices()
    : _analyticsSdk(SdkJournal::Main(), FetchRemoteConfig),
      _attributionSdk(SdkJournal::Main(), BuildSettings::Current().attribution_api_key, CmpNativePrefs::GetString),
      _socialSdk(SdkJournal::Main()),
      _manager(_analyticsSdk, _attributionSdk) {}

void AnalyticsServices::Awake() {
  kit::SceneManager::Main().DontDestroyOnLoad(&gameObject());
  const std::string& dir = AppContext::Current().data_dir;
  if (!dir.empty()) SdkJournal::Main().Open(dir + SdkJournal::kFileName);
  // Segments() dereferences this pointer, so it must not be called before Awake has run.
  _segments = gameObject().AddComponent<FirstSessionSegmetnsManager>(_manager, kit::Clock::Main());
}

RemoteConfigManager* AnalyticsServices::RemoteConfig() {
  RemoteConfigManager* remote = RemoteConfigManager::Instance();
  if (remote) remote->Configure(&_analyticsSdk, BuildSettings::Current().is_development);
  return remote;
}

}  // namespace zorbel
