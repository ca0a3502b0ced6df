/*
 * Gives the mission tests a complete running interface and the means to drive it. The constructor
 * resets the global state, creates the installer on the scripted client, applies the test's
 * preparation, runs the start-up and only then builds the interface, which needs the loaded
 * missions. After that a test alternates between actions (Tap, Advance, Register) and frames
 * (Step, Seconds), and looks at the result through Node, Find and View. The fakes for ads,
 * analytics and the slot record what reached them and let the test decide when callbacks fire.
 */
#pragma once
// The mission interface built by BuildMissionUi on the real point-system
// installer after a completed start-up (PointSystemView with a scripted
// point-service client and mission sheet), on the virtual clock. Step runs
// frames as the engine would; Tap clicks a node only if the automation
// channel would list it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ingame_fakes.h"
#include "kit/prefs/player_prefs.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_system.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "pointsystem/ingame/flow/point_system_view.h"
#include "pointsystem/ingame/view/i_slot_entry.h"
#include "pointsystem/ingame/view/mission_ui.h"
#include "shared/ads/i_ad_manager.h"
#include "shared/analytics/i_analytics_manager.h"
#include "shared/config/config_manager.h"
#include "view_frames.h"

namespace zorbel::testing::missionui {

struct SheetRow {
  int number;
  std::string key;
  int goal;
  int missionId;
  std::string text = "v1回あそぶ";
  int option = 0;
};

// Joins the JSON by hand and escapes nothing, so keys and texts must not contain quotes or
// backslashes. The goal goes out as Value1 and the option as Value2.
inline std::string MissionSheet(const std::vector<SheetRow>& rows) {
  std::string out = R"({"MissionList":[)";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SheetRow& r = rows[i];
    if (i) out += ",";
    out += R"({"Number":)" + std::to_string(r.number) + R"(,"Key":")" + r.key + R"(","DisplayText":")" + r.text +
           R"(","Value1":)" + std::to_string(r.goal) + R"(,"Value2":)" + std::to_string(r.option) + R"(,"MissionID":)" +
           std::to_string(r.missionId) + R"(,"FirstDayMission":false})";
  }
  return out + "]}";
}

// Rewarded videos the test ends: watched (reward, then close) or skipped.
class VideoAds : public IAdManager {
 public:
  int shown = 0;
  bool ready = true;  // false: no video can be shown, the close comes at once
  void ShowRectangle() override {}
  void HideRectangle() override {}
  void ShowInterstitial(std::function<void()> close) override { close(); }
  void ShowReward(std::function<void()> reward, std::function<void()> close) override {
    // Only the close is called, there is no reward, and the video does not count as shown.
    if (!ready) {
      close();
      return;
    }
    ++shown;
    _reward = std::move(reward);
    _close = std::move(close);
  }
  void Finish(bool watched) {
    // Both callbacks are taken out before either runs, so one that asks for another video can
    // store its new pair without disturbing this one.
    auto reward = std::move(_reward);
    auto close = std::move(_close);
    // The reward comes before the close, so whoever handles the close can already know whether it
    // was earned.
    if (watched && reward) reward();
    if (close) close();
  }
  void ResetTimer() override {}
  bool HasElapsedPopupTime() override { return true; }

 private:
  std::function<void()> _reward;
  std::function<void()> _close;
};

struct RecordingAnalytics : IAnalyticsManager {
  std::vector<std::string> rewards;
  void SendEvent(const std::vector<std::string>&) override {}
  void SetSegment(const std::string&) override {}
  void SendRewardEvent(const std::string& option) override { rewards.push_back(option); }
};

struct FakeSlot : ISlotEntry {
  int badge = 0;
  int opened = 0;
  kit::Subject<int> changed;
  int GetBadgeSlotCount() const override { return badge; }
  const kit::Observable<int>& ObservableChangedCount() const override { return changed; }
  void OpenSlot() override { ++opened; }
  void SetBadge(int count) {
    // Stored before the event goes out, so an observer that asks GetBadgeSlotCount gets the new
    // number.
    badge = count;
    changed.OnNext(count);
  }
};

struct MissionUiSetup {
  std::vector<SheetRow> rows;
  // mission id -> reward points offered by the server
  std::vector<std::pair<int, int>> server;
  std::string settings = "{}";
  int balance = 300;
  // Not owned: the slot must outlive the fixture, so tests declare it first. Null builds the
  // interface without a slot.
  FakeSlot* slot = nullptr;
  bool isDevelopment = true;
  bool debugWindow = false;  // --debug-window
  // Run before the start-up (counters, claimed counts).
  std::function<void(PointSystemInstaller&)> prepare;
};

class MissionUiFixture {
 public:
  static constexpr double kFrame = kit::Clock::kFixedFrameSeconds;
  static constexpr kit::Vec2 kWindow{1080, 1920};

  explicit MissionUiFixture(MissionUiSetup setup) {
    // Preferences, scene, tweens and clock are global, so whatever an earlier test left behind is
    // cleared before anything is created.
    kit::PlayerPrefs::UseInMemory();
    kit::PlayerPrefs::SetInt("PointSystem_FirstLaunch", 1);
    kit::SceneManager::Main().Clear();
    kit::TweenManager::Main().KillAll();
    kit::Clock::Main().Reset();
    config.SetJson(setup.settings);
    client.balance = setup.balance;
    for (auto [id, point] : setup.server) {
      Qz::PointSystem::MissionGet::MissionGetResult r;
      r.mission_id = id;
      r.point = point;
      client.missions.push_back(r);
    }
    MakeInstaller(MissionSheet(setup.rows), setup.isDevelopment);
    // The installer exists but has not started, so counts saved here are what the start-up finds.
    if (setup.prepare) setup.prepare(*installer);

    kit::SceneManager::Main().Register("MissionTest", [](kit::Scene&) {});
    kit::SceneManager::Main().LoadScene("MissionTest");
    // The load takes effect in an update, so one with no time passing runs before the active scene
    // is fetched.
    kit::SceneManager::Main().Update(0);
    scene = kit::SceneManager::Main().ActiveScene();
    StartUp();

    kit::GameObject* canvas = scene->CreateObject("Canvas");
    canvas->AddComponent<kit::Canvas>();
    PointSystemUiContext context{
        *scene, *canvas, *installer, routines, config, ads, analytics, ZORBEL_SOURCE_DIR "/assets", {}};
    context.debugWindow = setup.debugWindow;
    // Captures this fixture's address, so the fixture must stay where it was built.
    context.menu.openExchange = [this] { ++exchangeOpened; };
    BuildMissionUi(context, setup.slot);
    Step();
  }
  ~MissionUiFixture() {
    // Runs before the members are destroyed, so the scene's objects go while the installer and the
    // fakes they use still exist.
    kit::SceneManager::Main().Clear();
    kit::TweenManager::Main().KillAll();
    kit::Clock::Main().Reset();
  }

  void Step(int frames = 1) { StepViewFrames(client, routines, ui, kWindow, frames); }
  // Rounds to the nearest whole frame: a time worth 2.4 frames runs 2, one worth 2.6 runs 3.
  void Seconds(double s) { Step(static_cast<int>(s / kFrame + 0.5)); }

  // Lays out first, so the answer fits the current state. The pointer leads into `nodes` and is
  // valid only until the next Node or Tap call; null means the player could not use the node now.
  const kit::UiNodeInfo* Node(const std::string& name) {
    ui.Layout(kWindow);
    nodes = ui.InteractiveNodes();
    for (const auto& n : nodes)
      if (n.name == name) return &n;
    return nullptr;
  }
  bool Tap(const std::string& name) {
    if (!Node(name)) return false;
    // Clicks the button directly, without a pointer position, and runs no frame. Effects that need
    // time show only after Step or Seconds.
    Find(name)->GetComponent<kit::Button>()->Click();
    return true;
  }
  // Unlike Node, this also finds objects that are not on show.
  kit::GameObject* Find(const std::string& name) { return kit::SceneManager::Main().FindObject(name); }
  template <class T>
  T* View() {
    return kit::SceneManager::Main().FindObjectOfType<T>();
  }
  // Opens the point menu (two taps on the side button) and then the mission popup.
  bool OpenMissions() {
    // Each wait lets an animation end before the next button is looked up. The two side-button
    // taps are 0.4 s apart, well within the three seconds it stays out. False means a button was
    // not listed.
    if (!Tap("PointMenuButton")) return false;
    Seconds(0.4);
    if (!Tap("PointMenuButton")) return false;
    Seconds(0.7);
    if (!Tap("MissionOpenButton")) return false;
    Seconds(0.7);
    return true;
  }
  // A registration whose answer reports `balance` (published as a new balance).
  void Register(int balance) {
    // Set before the registration starts, as its answer reports this value.
    client.balance = balance;
    routines.Start(installer->PointSystem().RegisterUser());
    Step();
  }
  void Advance(const std::string& key, int times) {
    // Sends single counts, so 5 times makes five events rather than one event of 5.
    for (int i = 0; i < times; ++i) installer->AdvanceMission().Advance(key, 1);
  }

  TempDir dir;
  ManualClock clock;
  ConfigManager config;
  FakePointSystemClient client;
  // Declared after the folder, clock, settings and client it is given, and therefore destroyed
  // before them.
  std::unique_ptr<PointSystemInstaller> installer;
  kit::Scheduler routines;
  VideoAds ads;
  RecordingAnalytics analytics;
  kit::UiSystem ui;
  kit::Scene* scene = nullptr;
  PointSystemView* pointSystemView = nullptr;
  int exchangeOpened = 0;
  std::vector<kit::UiNodeInfo> nodes;

 private:
  void MakeInstaller(const std::string& sheet, bool isDevelopment) {
    PointSystemOptions options;
    options.data_dir = dir.Dir();
    options.save_password = "com.example.zorbel";
    options.is_development = isDevelopment;
    options.sheet = {"http://host/data/", "com.example.zorbel.dev", "1.0.0", dir.Dir()};
    options.save_file = kit::SaveFileSettings{1000};
    // The sheet is captured by value: the caller's string is a temporary and is gone when the
    // start-up asks for it. The answer comes at once, whatever address is requested.
    options.fetch = [sheet](const std::string&, RequestDataManager::Success ok, RequestDataManager::Failed) {
      ok(DateTime{}, sheet);
    };
    installer = std::make_unique<PointSystemInstaller>(PointSystemClient{client, client, client}, config, clock,
                                                       std::move(options));
  }
  // The loading scene's part: PointSystemView's start-up with the sheet.
  void StartUp() {
    pointSystemView = scene->CreateObject("PointSystemView")->AddComponent<PointSystemView>(*installer);
    Step();
    // Requested after the view has had a frame; the ten frames that follow let the start-up finish
    // before the interface is built.
    installer->MissionData().Request("prd_and", nullptr, nullptr);
    Step(10);
  }
};

}  // namespace zorbel::testing::missionui
