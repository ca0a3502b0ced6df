#include "app/scenes/load_scene_root.h"

#include "app/advertising.h"

#include "analytics/remote_config_manager.h"
#include "app/analytics_services.h"
#include "app/country_checker.h"
#include "app/point_system_host.h"
#include "app/run_services.h"
#include "app/scenes/load_scene.h"
#include "app/scenes/main_scene.h"
#include "app/version_check_manager.h"
#include "app/views/loading_popup_ui.h"
#include "kit/time/wall_clock.h"
#include "app/views/user_id_display_view.h"
#include "app/views/version_display_view.h"
#include "kit/log/log.h"
#include "kit/render3d/renderers.h"
#include "kit/scene/game_object.h"
#include "kit/scene/scene_manager.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_text.h"
#include "pointsystem/ingame/config/request_config_data_manager.h"
#include "shared/config/build_settings.h"
#include "shared/config/config_manager.h"
#include "ui/ui_builder.h"
#include "ui/layers.h"

namespace zorbel {
namespace {

using kit::RectTransform;

using ui::Hex;

constexpr int kPopupCanvasOrder = ui::Order(ui::Layer::Loading);
constexpr int kErrorCanvasOrder = ui::Order(ui::Layer::SystemDialogs);

// What the scene's objects share for as long as the scene lives, and the
// links it lends to the persistent update check (taken back at the end).
// The persistent services the scene uses, read once by the scene's builder.
struct LoadServices {
  ConfigManager& config;
  RemoteConfigManager& remoteConfig;
  AnalyticsManager& analytics;
  RequestConfigDataManager& settingsSheet;
  VersionCheckManager& update;
};

class LoadRoot : public kit::Component {
 public:
  explicit LoadRoot(VersionCheckManager& update) : _update(update) {}
  PointSystemHost* host = nullptr;

  void OnDestroy() override {
    _update.bgImage = nullptr;
    _update.frameRect = nullptr;
  }

 private:
  VersionCheckManager& _update;
};

// The user id appears once registration has told the point system who the
// player is (before that the id is still empty).
class UserIdReveal : public kit::Component {
 public:
  UserIdReveal(PointSystemHost& host, kit::GameObject& parent) : _host(host), _parent(parent) {}
  void Start() override {
    _subscription = _host.Installer().UserData().ObservableInitUser().Subscribe([this](const kit::Unit&) { Reveal(); });
  }
  void OnDestroy() override { _subscription.Dispose(); }

 private:
  void Reveal() {
    if (_shown) return;
    _shown = true;
    kit::UiText* text = ui::MakeText(_parent, "UserIdText", RectTransform::At({0, 1}, {250, -60}, {460, 60}), "", 32,
                                     Hex(0xFFFFFF, 0.8f));
    _parent.FindChild("UserIdText")->AddComponent<UserIdDisplayView>(_host.Installer().User(), text);
  }
  PointSystemHost& _host;
  kit::GameObject& _parent;
  kit::Subscription _subscription;
  bool _shown = false;
};

// The error screen: hidden until start-up fails, then the reason and a retry.
class LoadErrorView : public kit::Component {
 public:
  LoadErrorView(LoadScene& load, kit::GameObject& panel, kit::UiText& reason, kit::Button& retry)
      : _load(load), _panel(panel), _reason(reason), _retry(retry) {}
  void Start() override {
    _panel.SetActive(false);
    _subscriptions += _load.ObservableFailed().Subscribe([this](const std::string& text) {
      _reason.text = text;
      _panel.SetActive(true);
    });
    _subscriptions += _retry.OnClick().Subscribe([this](const kit::Unit&) { _load.Retry(); });
  }
  void OnDestroy() override { _subscriptions.Clear(); }

 private:
  LoadScene& _load;
  kit::GameObject& _panel;
  kit::UiText& _reason;
  kit::Button& _retry;
  kit::SubscriptionBag _subscriptions;
};

void BuildBackdrop(kit::Scene& scene, kit::GameObject& canvas) {
  auto* camera = scene.CreateObject("Main Camera")->AddComponent<kit::CameraComponent>();
  camera->clearColor = Hex(ui::palette::kBand);
  ui::MakeText(canvas, "Title", RectTransform::At({0.5f, 0.5f}, {0, -220}, {1000, 180}), "Zorbel", 150,
               Hex(ui::palette::kAccent), true);
  ui::MakeText(canvas, "StatusText", RectTransform::At({0.5f, 0.5f}, {0, 0}, {1000, 80}), "読み込み中…", 48,
               Hex(0xFFFFFF, 0.9f));
}

void BuildVersionText(kit::GameObject& canvas) {
  kit::UiText* text = ui::MakeText(canvas, "VersionText", RectTransform::At({1, 1}, {-170, -60}, {300, 60}), "", 32,
                                   Hex(0xFFFFFF, 0.8f));
  canvas.FindChild("VersionText")->AddComponent<VersionDisplayView>(text, BuildSettings::Current().version);
}

// The update popup's only action. The button ends with the scene; the check
// outlives it, so it is looked up at the tap.
class StoreLink : public kit::Component {
 public:
  explicit StoreLink(kit::Button& button) : _button(button) {}
  void Start() override {
    _subscription = _button.OnClick().Subscribe([](const kit::Unit&) {
      // Looked up at the tap: null only while the app quits.
      if (auto* check = VersionCheckManager::Instance()) check->GoStore();
    });
  }

 private:
  kit::Button& _button;
  kit::Subscription _subscription;
};

// The forced-update popup: a dimming background and a frame whose only
// action opens the store page. The persistent check drives it.
void BuildUpdatePopup(kit::Scene& scene, VersionCheckManager& check) {
  kit::GameObject* canvas = scene.CreateObject("UpdatePopupCanvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = kErrorCanvasOrder;
  kit::GameObject* background =
      ui::MakePanel(*canvas, "UpdatePopupBackground", RectTransform::Fill(), kit::Color{0, 0, 0, 0}, 0);
  kit::GameObject* frame = ui::MakePanel(*canvas, "UpdatePopup", RectTransform::At({0.5f, 0.5f}, {0, 0}, {900, 620}),
                                         Hex(ui::palette::kPanel), 48);
  ui::MakeText(*frame, "Title", RectTransform::At({0.5f, 0}, {0, 110}, {820, 90}), "アップデートのお知らせ", 58,
               Hex(ui::palette::kInk), true);
  kit::UiText* message = ui::MakeText(
      *frame, "Message", RectTransform::At({0.5f, 0}, {0, 270}, {800, 160}),
      "新しいバージョンが公開されています。\nストアから最新版にアップデートしてください。", 36, Hex(ui::palette::kInk));
  message->wrap = true;
  ui::ButtonParts store =
      ui::MakeButton(*frame, "UpdateStoreButton", RectTransform::At({0.5f, 1}, {0, -110}, {560, 130}), "ストアへ", 50,
                     Hex(ui::palette::kPositive), Hex(0xFFFFFF));
  check.bgImage = background->GetComponent<kit::UiImage>();
  check.frameRect = frame;
  check.Hide();
  frame->AddComponent<StoreLink>(*store.button);
}

void BuildErrorScreen(kit::Scene& scene, LoadScene& load) {
  kit::GameObject* canvas = scene.CreateObject("LoadErrorCanvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = kErrorCanvasOrder;
  kit::GameObject* panel = ui::MakePanel(*canvas, "LoadErrorPanel", RectTransform::Fill(), Hex(ui::palette::kBand), 0);
  ui::MakeText(*panel, "LoadErrorTitle", RectTransform::At({0.5f, 0.5f}, {0, -300}, {1000, 100}),
               "読み込みに失敗しました", 64, Hex(0xFFFFFF), true);
  kit::UiText* reason = ui::MakeText(*panel, "LoadErrorText", RectTransform::At({0.5f, 0.5f}, {0, -110}, {960, 220}),
                                     "", 42, Hex(0xFFFFFF, 0.9f));
  reason->wrap = true;
  ui::MakeText(*panel, "LoadErrorHint", RectTransform::At({0.5f, 0.5f}, {0, 60}, {960, 80}),
               "通信環境をご確認のうえ、リトライしてください。", 36, Hex(0xFFFFFF, 0.7f));
  ui::ButtonParts retry =
      ui::MakeButton(*panel, "LoadRetryButton", RectTransform::At({0.5f, 0.5f}, {0, 260}, {560, 150}), "リトライ", 56,
                     Hex(ui::palette::kAccent), Hex(ui::palette::kInk));
  canvas->AddComponent<LoadErrorView>(load, *panel, *reason, *retry.button);
}

LoadScene::Services ServicesFor(PointSystemHost* host, const LoadServices& app) {
  LoadScene::Services s;
  s.waitRemoteConfig = [&remote = app.remoteConfig](std::function<void()> ended) {
    remote.AddDidLoad(std::move(ended));
    remote.Setup();
  };
  s.requestSettingsSheet = [&sheet = app.settingsSheet, &remote = app.remoteConfig,
                            &config = app.config](std::function<void()> done) {
    auto read = [done, &config] {
      config.MarkSheetRead();
      done();
    };
    sheet.Request(
        remote.GetConfigName(), [read](DateTime) { read(); }, [read] { read(); });
  };
  s.reportTestName = [&analytics = app.analytics, &config = app.config] {
    std::string name = config.GetTestName();
    analytics.SendEvent({"test_name", name});
    analytics.SetSegment(name);
  };
  s.showUpdatePopupWithCheck = [&update = app.update] { return update.ShowPopupWithCheck(); };
  s.loadMain = [] { kit::SceneManager::Main().LoadScene(kMainSceneName); };
  s.wallClock = [] { return kit::WallClock::SteadyNow(); };
  s.restart = [] {
    if (PointSystemHost* old = PointSystemHost::Find()) old->Discard();
    kit::SceneManager::Main().LoadScene(kLoadSceneName);
  };
  if (!host) return s;
  s.requestMissionSheet = [host, &config = app.config](std::function<void(bool)> done) {
    host->Installer().MissionData().Request(
        config.GetSheetName(), [done](DateTime) { done(true); }, [done] { done(false); });
  };
  s.hasCompleteInit = [host] { return host->View().HasCompleteInit(); };
  s.onCompleteInit = &host->View().OnCompleteInit();
  s.onRequestError = &host->View().ObservableRequestError();
  s.onPointSystemError = &host->View().ObservablePointSystemError();
  return s;
}

}  // namespace

void BuildLoadScene(kit::Scene& scene, RunServices& services) {
  // The run's services; the region check and the update check begin with
  // the first load and are kept for the run. No scene is built while the
  // app quits.
  KIT_CHECK_VOID(!RunServices::Ending(), "Load built while the app quits");
  ConfigManager* config = &services.Config();
  CountryChecker* country = &services.StartCountryCheck();
  AnalyticsServices* analytics = &services.StartAnalytics();
  RemoteConfigManager* remote = analytics ? analytics->RemoteConfig() : nullptr;
  RequestConfigDataManager* sheet = &services.SettingsSheet();
  VersionCheckManager* update = &services.StartVersionCheck();
  KIT_CHECK_VOID(remote && analytics, "Load built while the app quits");
  config->SetIsJapanSource([country] { return country->IsJapan(); });
  const LoadServices app{*config, *remote, analytics->Manager(), *sheet, *update};
  // The adverts of the run; their SDK starts now (the launch is over when
  // "Load" begins).
  services.StartAdvertising();

  // Scene root: what the scene's objects share.
  auto* root = scene.CreateObject("LoadRoot")->AddComponent<LoadRoot>(*update);

  // The run's point system, before the start-up looks at it.
  root->host = PointSystemHost::Find();
  if (!root->host) root->host = PointSystemHost::Create(scene, *config, services.Downloads());

  // Backdrop, version and user id.
  kit::GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<kit::Canvas>()->sortingOrder = ui::Order(ui::Layer::Hud);
  BuildBackdrop(scene, *canvas);
  BuildVersionText(*canvas);
  if (root->host) canvas->AddComponent<UserIdReveal>(*root->host, *canvas);

  // Popups: the point system's loading popup and the forced update.
  if (root->host) BuildLoadingPopup(scene, root->host->Installer().Loading(), kPopupCanvasOrder);
  BuildUpdatePopup(scene, *update);

  // The start-up itself and its error screen.
  auto* load = scene.CreateObject("LoadScene")->AddComponent<LoadScene>(ServicesFor(root->host, app));
  BuildErrorScreen(scene, *load);
}

void AddLoadState(nlohmann::ordered_json& state) {
  auto* load = kit::SceneManager::Main().FindObjectOfType<LoadScene>();
  if (!load) return;
  state["load"] = {{"status", LoadScene::StatusName(load->GetStatus())}, {"error", load->ErrorText()}};
}

}  // namespace zorbel
