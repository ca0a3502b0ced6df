/*
 * Builds the launch scene and reports its state. The builder starts analytics and consent, draws
 * the backdrop and the gauge, then puts the launcher and the finish trigger on one object. The
 * trigger gets its outside actions as callbacks: start the adverts, ask whether they have started,
 * load the next scene. State reporting looks its objects up afresh on each call, so it also works
 * when this scene is gone.
 */
#include "app/scenes/launch_scene.h"

#include "ads/ad_services.h"
#include "analytics/remote_config_manager.h"
#include "app/advertising.h"
#include "app/analytics_services.h"
#include "app/consent_runtime.h"
#include "app/launch/app_launcher.h"
#include "app/launch/launch_finish_trigger.h"
#include "app/launch/launch_mark.h"
#include "app/launch/launch_loading_screen.h"
#include "app/notification/local_notification_manager.h"
#include "app/run_services.h"
#include "app/scenes/load_scene_root.h"
#include "consent/cmp/cmp_native_prefs.h"
#include "consent/privacy_tracking_consent_prefs.h"
#include "kit/log/log.h"
#include "kit/render3d/renderers.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "ui/layers.h"
#include "ui/ui_builder.h"

namespace zorbel {
namespace {

using kit::RectTransform;
using ui::Hex;

// Above "Load"'s backdrop, below its popups.
constexpr int kGaugeCanvasOrder = ui::Order(ui::Layer::SceneScreen);

void BuildBackdrop(kit::Scene& scene) {
  auto* camera = scene.CreateObject("Main Camera")->AddComponent<kit::CameraComponent>();
  camera->clearColor = Hex(ui::palette::kBand);
  kit::GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = ui::Order(ui::Layer::Hud);
  // The game's own mark, painted as the icons are.
  BuildLaunchMark(*canvas, {0, -240}, 560);
}

// The gauge has a canvas of its own, apart from the backdrop's, with its own sorting order. The
// fill spans the whole frame and starts at 0; the loading screen component receives it together
// with a test for the remote configuration being loaded.
void BuildGauge(kit::Scene& scene) {
  kit::GameObject* canvas = scene.CreateObject("LaunchLoadingScreen");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = kGaugeCanvasOrder;
  kit::GameObject* frame = ui::MakePanel(*canvas, "LaunchGaugeFrame",
                                         RectTransform::At({0.5f, 1}, {0, -260}, {760, 44}), Hex(0xFFFFFF, 0.25f), 22);
  kit::GameObject* fill = ui::MakePanel(*frame, "LaunchGauge", RectTransform::Fill(), Hex(ui::palette::kAccent), 22);
  kit::UiImage* gage = fill->GetComponent<kit::UiImage>();
  gage->fillAmount = 0;
  canvas->AddComponent<LaunchLoadingScreen>(*gage, [] {
    // Checks for quitting before asking for the instance. A null manager counts as not loaded, so
    // the test answers false instead of failing.
    RemoteConfigManager* remote = RemoteConfigManager::IsQuitting() ? nullptr : RemoteConfigManager::Instance();
    return remote && remote->DidLoaded();
  });
}

}  // namespace

// Analytics must start before consent, which is built on it. The adverts are not started here but
// through the trigger's callback, so their SDK does not begin before the consent step is over.
void BuildLaunchScene(kit::Scene& scene, RunServices& services) {
  KIT_CHECK_VOID(!RunServices::Ending(), "the launch scene built while the app quits");
  services.StartAnalytics();
  ConsentRuntime* consent = &services.StartConsent();

  BuildBackdrop(scene);
  BuildGauge(scene);

  kit::GameObject* launch = scene.CreateObject("AppLauncher");
  auto* launcher = launch->AddComponent<AppLauncher>(*consent);
  launch->AddComponent<LaunchFinishTrigger>(
      LaunchFinishTrigger::Deps{*launcher, [&services] { services.StartAdvertising(); },
                                [consent] { return consent->Mediation().AdvertsStarted(); },
                                [] { kit::SceneManager::Main().LoadScene(kLoadSceneName); }});
}

// The "launch" key is present while a gauge exists. The "consent" key is always written: its first
// three values come from stored preferences and need no running consent runtime.
void AddLaunchState(nlohmann::ordered_json& state) {
  if (LaunchLoadingScreen* gauge = LaunchLoadingScreen::Find()) state["launch"] = {{"gauge", gauge->Value()}};
  nlohmann::ordered_json consent = {{"approved", PrivacyTrackingConsentPrefs::TrackingApproved()},
                                    {"dialog_shown", PrivacyTrackingConsentPrefs::ConsentDialogShown()},
                                    {"has_tc_string", CmpNativePrefs::HasTCString()}};
  if (ConsentRuntime* runtime = ConsentRuntime::Find()) {
    PrivacyTrackingConsent& c = runtime->Consent();
    // Tool names become keys beside the fixed ones, so a tool must not be named like one of them,
    // for example "approved", or it would overwrite that value.
    for (const auto* list : {&c.Tools(), &c.LazyTools()}) {
      for (IPrivacyTrackingTool* tool : *list) {
        // The answer is optional: true and false are written as they are, and a tool without an
        // answer is written as null.
        auto opted = tool->OptedIn();
        consent[tool->Name()] = opted ? nlohmann::ordered_json(*opted) : nlohmann::ordered_json(nullptr);
      }
    }
    consent["region_checks"] = c.RegionChecks();
    kit::GameObject* dialog = kit::SceneManager::Main().FindObject("ConsentDialog");
    // A dialog that exists but is hidden, itself or through a parent, counts as closed.
    consent["dialog_open"] = dialog != nullptr && dialog->ActiveInHierarchy();
  }
  state["consent"] = consent;
}

}  // namespace zorbel
