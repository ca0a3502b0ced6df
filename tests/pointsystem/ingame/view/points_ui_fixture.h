#pragma once
// The point popups built by BuildPointsUi on the real point-system installer,
// with a scripted point-service client, the virtual clock and an in-process
// platform (clipboard and opened addresses). Step runs frames as the engine
// would; Tap clicks a node only if the automation channel would list it.
#include <memory>
#include <string>
#include <vector>

#include "../ingame_fakes.h"
#include "kit/platform/platform.h"
#include "kit/prefs/player_prefs.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"
#include "kit/ui/button.h"
#include "kit/ui/ui_system.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "pointsystem/ingame/view/points/points_ui.h"
#include "shared/config/config_manager.h"
#include "view_frames.h"

namespace zorbel::testing {

// Also answers the gift-code list.
class PointsClient : public FakePointSystemClient {
 public:
  std::vector<qz::ExchangeCode::ExchangeCodeResult> codes;
  void SendExchangeCode(qz::ExchangeCodeCallback callback) override {
    calls.push_back({"exchange_code"});
    Queue("exchange_code", [this, callback] { callback(codes); });
  }
};

inline qz::ExchangeCode::ExchangeCodeResult Code(std::string code, std::string name = "Amazonギフトカード",
                                                 std::string date = "2024/05/01 10:00") {
  qz::ExchangeCode::ExchangeCodeResult r;
  r.exchange_code = std::move(code);
  r.exchange_name = std::move(name);
  r.exchange_date = std::move(date);
  return r;
}

class PointsUiFixture {
 public:
  static constexpr double kFrame = kit::Clock::kFixedFrameSeconds;
  static constexpr kit::Vec2 kWindow{1080, 1920};

  explicit PointsUiFixture(int balance = 0, const std::string& sheet = "{}") {
    kit::PlayerPrefs::UseInMemory();
    kit::SceneManager::Main().Clear();
    kit::TweenManager::Main().KillAll();
    kit::Clock::Main().Reset();
    config.SetJson(sheet);
    PointSystemOptions options;
    options.data_dir = dir.Dir();
    options.save_password = "com.example.zorbel";
    options.save_file = kit::SaveFileSettings{1000};
    installer = std::make_unique<PointSystemInstaller>(PointSystemClient{client, client, client}, config, clock,
                                                       std::move(options));
    installer->ExchangeIds().Init(false);
    SetBalance(balance);

    kit::SceneManager::Main().Register("PointsTest", [](kit::Scene&) {});
    kit::SceneManager::Main().LoadScene("PointsTest");
    kit::SceneManager::Main().Update(0);
    scene = kit::SceneManager::Main().ActiveScene();
    kit::GameObject* canvas = scene->CreateObject("Canvas");
    PointSystemUiContext context{
        *scene, *canvas, *installer, routines, config, ads, analytics, ZORBEL_SOURCE_DIR "/assets", {}};
    BuildPointsUi(context, PointsUiServices{platform, &houseAd});
    menu = context.menu;
    Step();
  }
  ~PointsUiFixture() {
    kit::SceneManager::Main().Clear();
    kit::TweenManager::Main().KillAll();
    kit::Clock::Main().Reset();
  }

  // The balance the server reports at the next registration, which this
  // registration publishes.
  void SetBalance(int balance) {
    client.balance = balance;
    routines.Start(installer->PointSystem().RegisterUser());
    client.DeliverAll();
    routines.Tick();
  }

  void Step(int frames = 1) { StepViewFrames(client, routines, ui, kWindow, frames); }
  void Seconds(double s) { Step(static_cast<int>(s / kFrame + 0.5)); }

  std::vector<kit::UiNodeInfo> Nodes() {
    ui.Layout(kWindow);
    return ui.InteractiveNodes();
  }
  const kit::UiNodeInfo* Node(const std::string& name) {
    nodes = Nodes();
    for (const auto& n : nodes)
      if (n.name == name) return &n;
    return nullptr;
  }
  // Clicks the node as the automation channel would; false when it is not
  // a visible interactive node.
  bool Tap(const std::string& name) {
    if (!Node(name)) return false;
    kit::GameObject* obj = kit::SceneManager::Main().FindObject(name);
    obj->GetComponent<kit::Button>()->Click();
    return true;
  }
  kit::GameObject* Find(const std::string& name) { return kit::SceneManager::Main().FindObject(name); }
  template <class T>
  T* View() {
    return kit::SceneManager::Main().FindObjectOfType<T>();
  }

  TempDir dir;
  ManualClock clock;
  ConfigManager config;
  PointsClient client;
  std::unique_ptr<PointSystemInstaller> installer;
  kit::Scheduler routines;
  NoAdverts ads;
  // The point screens report events; none of these tests reads them.
  struct NoAnalytics : IAnalyticsManager {
    void SendEvent(const std::vector<std::string>&) override {}
    void SetSegment(const std::string&) override {}
    void SendRewardEvent(const std::string&) override {}
  } analytics;
  kit::Platform platform{/*headless=*/true};
  CountingHouseAdLoader houseAd;
  kit::UiSystem ui;
  kit::Scene* scene = nullptr;
  PointSystemUiContext::MenuEntries menu;
  std::vector<kit::UiNodeInfo> nodes;
};

}  // namespace zorbel::testing
