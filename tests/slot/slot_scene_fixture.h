/*
 * Sets up a playable slot entry and drives it by node names and frames. The constructor resets the
 * process-wide prefs, scenes, tweens and clock, builds the point system, then registers the scenes
 * and loads "Main", whose builder fills in `entry`. From there a test opens the slot through
 * `entry`, taps listed buttons and lets Step advance the client, the routines and the UI together;
 * Until and PlayUntil are loops and sequences over those two. Because the managers and SlotUtil's
 * clock are shared by the whole process, fixtures must live one at a time, and the destructor
 * clears what they share.
 */
#pragma once
// The slot scene as the game opens it: a "Main" test scene with a canvas,
// an overlay canvas that stays up, and the LoadSlotSceneButton on the run's
// point system (the real installer over a scripted point-service client),
// with rewarded videos the test ends. Frames run as the engine's do.
#include <memory>
#include <string>
#include <vector>

#include "kit/prefs/player_prefs.h"
#include "kit/routine/scheduler.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"
#include "kit/ui/button.h"
#include "kit/ui/canvas.h"
#include "kit/ui/ui_image.h"
#include "kit/ui/ui_system.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "pointsystem/ingame/ingame_fakes.h"
#include "pointsystem/ingame/view/mission_ui_fixture.h"
#include "pointsystem/ingame/view/view_frames.h"
#include "shared/config/config_manager.h"
#include "slot/load_slot_scene_button.h"
#include "slot/slot_manager.h"
#include "slot/slot_scene_installer.h"
#include "slot/slot_scene_util.h"
#include "slot/slot_util.h"
#include "slot_fixture.h"

namespace zorbel::testing::slot {

class SlotSceneFixture {
 public:
  static constexpr double kFrame = kit::Clock::kFixedFrameSeconds;
  static constexpr kit::Vec2 kWindow{1080, 1920};

  // The default wraps kPrizeMissions in braces to make it a whole JSON object; settings passed in
  // must be whole as well.
  explicit SlotSceneFixture(const std::string& settings = std::string("{") + kPrizeMissions + "}") {
    kit::PlayerPrefs::UseInMemory();
    kit::SceneManager::Main().Clear();
    kit::TweenManager::Main().KillAll();
    kit::Clock::Main().Reset();
    SlotUtil::SetClock(&clock);
    config.SetJson(settings);
    PointSystemOptions options;
    options.data_dir = dir.Dir();
    options.save_password = "com.example.zorbel";
    options.is_development = true;
    options.save_file = kit::SaveFileSettings{1000};
    options.fetch = [](const std::string&, RequestDataManager::Success, RequestDataManager::Failed) {};
    installer = std::make_unique<PointSystemInstaller>(PointSystemClient{client, client, client}, config, clock,
                                                       std::move(options));
    kit::SceneManager::Main().Register(SlotSceneUtil::kSceneName, SlotSceneInstaller::Install);
    // Runs at each load of "Main", not just the first, so `entry` is set to the button of the
    // newest scene. It captures `this`, so the fixture must outlive those loads.
    kit::SceneManager::Main().Register("Main", [this](kit::Scene& scene) {
      kit::GameObject* canvas = scene.CreateObject("Canvas");
      canvas->AddComponent<kit::Canvas>();
      kit::GameObject* button = canvas->CreateChild("GameButton");
      button->Rect() = kit::RectTransform::At({0.5f, 0.5f}, {0, 0}, {300, 300});
      button->AddComponent<kit::UiImage>();
      button->AddComponent<kit::Button>();
      // Its name is what the predicate below matches, which picks this canvas out as the one to
      // leave on while the slot is open.
      scene.CreateObject("OverlayCanvas")->AddComponent<kit::Canvas>()->sortingOrder = 20;
      SlotSceneServices services;
      services.prizes = &installer->MissionPrize();
      services.config = &config;
      services.ads = &ads;
      services.seed = 7;
      entry = scene.CreateObject("SlotEntry")
                  ->AddComponent<LoadSlotSceneButton>(
                      std::move(services), [](const kit::GameObject& c) { return c.Name() == "OverlayCanvas"; });
    });
    kit::SceneManager::Main().LoadScene("Main");
    Step();
  }
  ~SlotSceneFixture() {
    SlotSceneUtil::CloseSlotScene();
    kit::SceneManager::Main().Clear();
    kit::TweenManager::Main().KillAll();
    kit::Clock::Main().Reset();
    // `clock` dies with the fixture, so SlotUtil must not keep its address.
    SlotUtil::SetClock(nullptr);
  }

  void Step(int frames = 1) { StepViewFrames(client, routines, ui, kWindow, frames); }
  // Rounds to the nearest frame, as the division can land just under a whole number: with frames
  // of 1/60 s, 41.999 would be cut to 41 without the added half.
  void Seconds(double s) { Step(static_cast<int>(s / kFrame + 0.5)); }
  // Taps a node only if the automation channel would list it.
  bool Tap(const std::string& name) {
    ui.Layout(kWindow);
    for (const auto& n : ui.InteractiveNodes()) {
      if (n.name != name) continue;
      kit::SceneManager::Main().FindObject(name)->GetComponent<kit::Button>()->Click();
      return true;
    }
    return false;
  }
  bool Listed(const std::string& name) {
    ui.Layout(kWindow);
    for (const auto& n : ui.InteractiveNodes())
      if (n.name == name) return true;
    return false;
  }
  SlotManager* Manager() { return kit::SceneManager::Main().FindObjectOfType<SlotManager>(); }
  bool Canvas(const char* name) {
    return kit::SceneManager::Main().FindObject(name)->GetComponent<kit::Canvas>()->enabled;
  }
  // Steps until the play is in `phase`; false after `limit` seconds.
  bool Until(SlotPhase phase, double limit = 10) {
    // Looks before each step, so a phase already reached costs no frame, and once more after the
    // last. Until the slot scene is up Manager() is null, which counts as not there yet.
    for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
      if (Manager() && Manager()->Phase() == phase) return true;
      Step();
    }
    return Manager() && Manager()->Phase() == phase;
  }
  // Start, the lever when it is offered, and on to `phase`.
  bool PlayUntil(SlotPhase phase) {
    if (!Tap("SlotStartButton") || !Until(SlotPhase::WaitTapLever)) return false;
    Step();
    if (!Tap("SlotLeverButton")) return false;
    return Until(phase);
  }

  // Declared first and so destroyed last, after the installer that was given its path.
  TempDir dir;
  DayClock clock;
  ConfigManager config;
  FakePointSystemClient client;
  std::unique_ptr<PointSystemInstaller> installer;
  missionui::VideoAds ads;
  kit::Scheduler routines;
  kit::UiSystem ui;
  LoadSlotSceneButton* entry = nullptr;
};

}  // namespace zorbel::testing::slot
