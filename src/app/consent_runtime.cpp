/*
 * Wires the run's consent objects together. The constructor builds the tracking tools and adapters
 * over the analytics and advert services, and Awake then assembles the consent decision, the
 * platform service and the launcher from them. The launcher is built from the other two, so it
 * comes last. The free functions are handed to the decision as callbacks, so the dialog and the
 * region request are made only when it calls them.
 */
#include "app/consent_runtime.h"

#include "app/analytics_services.h"
#include "app/app_context.h"
#include "app/asset_paths.h"
#include "consent/dialog/default_dialog.h"
#include "kit/app/engine.h"
#include "kit/log/log.h"
#include "kit/net/http_client.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "shared/config/build_settings.h"

namespace zorbel {
namespace {

PrivacyTrackingDeveloperInfo LoadDeveloperInfo() {
  PrivacyTrackingDeveloperInfo info;
  std::string error;
  // A failed load is only logged: the info is still returned, with its tracking base set below.
  if (!PrivacyTrackingDeveloperInfo::Load(AssetPath("consent/developer_info.json"), info, &error))
    kit::log::Error("consent: developer info: %s", error.c_str());
  // The region check is one of the stand-in services when they are given.
  const std::string& services = AppContext::Current().services_url;
  info.SetTrackingBase(services.empty() ? BuildSettings::Current().region_check_base_url : services);
  return info;
}

// The default client is shared, so its settings are saved first and put back as soon as Send
// returns; otherwise later requests would inherit this timeout. `done` gets the body of a good
// response and nullopt for a failed one.
void SendRegionCheck(const std::string& url, long timeoutMs, std::function<void(std::optional<std::string>)> done) {
  kit::HttpClient& http = kit::HttpClient::Default();
  kit::HttpSettings before = http.Settings();
  kit::HttpSettings settings = before;
  settings.total_timeout_ms = timeoutMs;
  // Connecting may not take longer than the whole request: with timeoutMs 3000, a connect limit of
  // 10000 becomes 3000 and one of 2000 stays.
  settings.connect_timeout_ms = std::min(settings.connect_timeout_ms, timeoutMs);
  http.SetSettings(settings);
  kit::HttpRequest request;
  request.url = url;
  request.kind = "region_check";
  http.Send(std::move(request), [done](const kit::HttpResponse& response) {
    if (!response.Ok()) {
      kit::log::Info("consent: region check: %s", kit::log::Excerpt(response.error).c_str());
      done(std::nullopt);
      return;
    }
    done(response.body);
  });
  http.SetSettings(before);
}

IDialog* MakeDialog() {
  kit::Scene* scene = kit::SceneManager::Main().ActiveScene();
  // Without an active scene there is nowhere to build the dialog, so the caller gets null.
  if (!scene) return nullptr;
  return DefaultDialog::Make(
      *scene,
      [] {
        kit::Engine* engine = kit::Engine::Current();
        // The engine is looked up when the language is asked for, not when the dialog is made;
        // without one the answer is Japanese.
        return engine ? engine->GetPlatform().SystemLanguage() : std::string("ja");
      },
      [](const std::string& url) {
        if (kit::Engine* engine = kit::Engine::Current()) engine->GetPlatform().OpenUrl(url);
      });
}

}  // namespace

// Members are initialised in the header's order, and _mediation must stay first there because four
// later members take it.
ConsentRuntime::ConsentRuntime(AnalyticsServices& analytics, RunServices& services)
    : _mediation(services),
      _social(analytics.SocialSdk()),
      _analyticsTool(analytics.AnalyticsSdk()),
      _mediationTool(_mediation),
      _attribution(analytics.AttributionSdk(), &_mediation),
      _att(_mediation),
      _cmp(_mediation),
      _statusChecker(analytics.AttributionSdk()) {}

void ConsentRuntime::Awake() {
  kit::SceneManager::Main().DontDestroyOnLoad(&gameObject());
  PrivacyTrackingConsent::Parts parts;
  parts.privacyTrackingTools = {&_social, &_analyticsTool, &_mediationTool};
  parts.lazyPrivacyTrackingTools = {&_attribution};
  parts.developerInfo = LoadDeveloperInfo();
  parts.dialogTemplate = MakeDialog;
  parts.regionRequest = SendRegionCheck;
  parts.routines = &gameObject().Routines();
  parts.maxMessageBytes = BuildSettings::Current().consent_message_max_bytes;
  _consent = std::make_unique<PrivacyTrackingConsent>(std::move(parts));
  _cmpService = std::make_unique<CmpService>(_cmp, _statusChecker, gameObject().Routines());
  _launcher = std::make_unique<Launcher>(_att, *_consent, *_cmpService);
}

// Looked up by name on each call and not cached, so no stale pointer is kept here.
ConsentRuntime* ConsentRuntime::Find() {
  kit::GameObject* obj = kit::SceneManager::Main().FindObject(kObjectName);
  return obj ? obj->GetComponent<ConsentRuntime>() : nullptr;
}

}  // namespace zorbel
