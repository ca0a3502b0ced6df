/*
 * Runs the real model objects without a screen: Puzzle hands recorders to the installer, AddBall
 * joins a presenter to a fake view, Drag sends the touches, and Step moves time and ticks the
 * installer. Tests then read the recorders' lists and the views' fields. A drag or an item use
 * only begins its timed work, so a test has to Step before it looks at the result. Member order in
 * Puzzle matters, because it decides what exists while the installer is built and destroyed.
 */
#pragma once
// A puzzle scene without rendering: the composition root on a virtual clock,
// fake ball views on plain scene objects, and recorders of the outside calls.
#include <memory>
#include <string>
#include <vector>

#include "game/model/i_random.h"
#include "game/model/zorbel_installer.h"
#include "kit/prefs/player_prefs.h"
#include "shared/ads/i_ad_manager.h"
#include "shared/ads/i_ad_util.h"
#include "shared/ads/i_trap_ad_manager.h"
#include "shared/analytics/i_analytics_manager.h"
#include "shared/mission/i_advance_mission_controller.h"
#include "shared/mission/i_advance_mission_presenter.h"
#include "shared/mission/i_mission_progress_data_register_controller.h"

namespace zorbel::testing {

// Stores a key once per unit of progress, so CountOf gives total progress and not the number of
// calls: an advance of 3 adds three entries, and 0 adds none.
struct RecordingMission : IAdvanceMissionController {
  std::vector<std::string> keys;
  void Advance(const std::string& key, int advance) override {
    for (int i = 0; i < advance; ++i) keys.push_back(key);
  }
  int CountOf(const std::string& key) const {
    int n = 0;
    for (const auto& k : keys) n += k == key;
    return n;
  }
};

// Both observables return the same subject, so a value sent on it reaches the subscribers of
// either. Nothing is published by itself: UpdateInfo only records its key.
struct RecordingMissionPresenter : IAdvanceMissionPresenter {
  std::vector<std::string> updated;
  kit::Subject<std::string> subject;
  void AdvancedMission(const std::string&) override {}
  const kit::Observable<std::string>& ObservableAdvancedMission() const override { return subject; }
  void UpdateInfo(const std::string& key) override { updated.push_back(key); }
  const kit::Observable<std::string>& ObservableUpdateInfo() const override { return subject; }
};

// The option applies to "make_ball" alone; other keys answer -1, which is also the option's
// default.
struct FixedOptionValue : IMissionProgressDataRegisterController {
  int option = -1;
  void Register(std::shared_ptr<BaseMissionProgressData>) override {}
  void Reset() override {}
  int GetOptionValue(const std::string& key) const override { return key == "make_ball" ? option : -1; }
};

struct RecordingAnalytics : IAnalyticsManager {
  std::vector<std::string> events, segments, rewards;
  void SendEvent(const std::vector<std::string>& values) override {
    std::string joined;
    // Joins the values with colons, so {"a", "b"} is stored as "a:b". The test for the separator
    // looks at the text so far, so an empty first value adds no leading colon.
    for (const auto& v : values) joined += (joined.empty() ? "" : ":") + v;
    events.push_back(joined);
  }
  void SetSegment(const std::string& name) override { segments.push_back(name); }
  void SendRewardEvent(const std::string& option) override { rewards.push_back(option); }
};

// One object stands behind three interfaces, so calls made through different ones land in a single
// list in the order they happened. Callbacks run inside the call itself, before it returns.
struct FakeAds : IAdManager, IAdUtil, ITrapAdManager {
  std::vector<std::string> calls;
  // `ready`: a rewarded video can be shown (else the close comes at once,
  // without a reward); `watch`: a shown one is watched to its reward.
  bool elapsed = true, overed = false, watch = true, ready = true;
  int popupCount = 0;
  void ShowRectangle() override { calls.push_back("ShowRectangle"); }
  void HideRectangle() override { calls.push_back("HideRectangle"); }
  void ShowInterstitial(std::function<void()> close) override {
    calls.push_back("ShowInterstitial");
    close();
  }
  void ShowReward(std::function<void()> reward, std::function<void()> close) override {
    calls.push_back("ShowReward");
    // The reward comes before the close, and the close comes in every case.
    if (ready && watch) reward();
    close();
  }
  // Only recorded: `elapsed` keeps the value the test gave it.
  void ResetTimer() override { calls.push_back("ResetTimer"); }
  bool HasElapsedPopupTime() override { return elapsed; }
  int ShowPopupCount() const override { return popupCount; }
  void SetShowPopupCount(int count) override { popupCount = count; }
  void SetHasShowAd(bool) override { calls.push_back("HasShowAd"); }
  bool HasOveredPopupCount() override { return overed; }
  bool ShowTrapWithCheck() override {
    calls.push_back("ShowTrapWithCheck");
    return false;
  }
};

// Answers the queued values in turn, then the low end of each range.
struct ScriptedRandom : IRandom {
  std::vector<int> ints;
  // A queued value outside the range is used up all the same and answered with the low end: with 7
  // queued, Range(0, 5) returns 0 and the 7 is gone. A wrong script therefore shows up as low
  // values, not as an error.
  int Range(int min, int max_exclusive) override {
    if (ints.empty()) return min;
    int v = ints.front();
    ints.erase(ints.begin());
    return v < min || v >= max_exclusive ? min : v;
  }
  // Takes nothing from the queue, so float draws do not shift the scripted ints.
  float Range(float min, float) override { return min; }
};

// A ball view that records what its presenter asks of it.
struct FakeBallView : IBallView {
  std::shared_ptr<kit::GameObject> object = std::make_shared<kit::GameObject>("Ball");
  std::unique_ptr<BallPresenter> presenter;
  std::string uuid;
  int level = 0;
  bool dark = false, physics = true, removed = false;
  int mergeFinishAnimations = 0;
  std::vector<int> levelUps;
  std::vector<kit::Vec3> moves;

  const std::string& Uuid() const override { return uuid; }
  kit::GameObject* BallObject() const override { return object.get(); }
  // The presenter must be set before this call. The identifier is known only after GetUuid, so
  // Uuid() is still empty while the presenter's own Init runs.
  void Init(int lv) override {
    presenter->Init(this);
    uuid = presenter->GetUuid(lv);
    level = lv;
  }
  void ChangeColorDark() override { dark = true; }
  void ChangeColorDefault() override { dark = false; }
  void LevelUp(int lv) override {
    level = lv;
    levelUps.push_back(lv);
  }
  void Move(kit::Vec3 point) override { moves.push_back(point); }
  void MergeFinishAnimation() override { ++mergeFinishAnimations; }
  // The view object itself lives on in Puzzle's list, so a test can still read `removed` and the
  // other fields.
  void Remove(bool) override {
    removed = true;
    object->Teardown();  // what the scene's deferred destroy does at the end of the frame
  }
  void SetPhysicEnable(bool enable) override { physics = enable; }
  void AddForce(kit::Vec3) override {}
};

class Puzzle {
 public:
  explicit Puzzle(GameConfig config = Reach(1.5f)) : installer(MakeServices(config), clock) {
    installer.GetInputPhaseManager();
  }

  // Position and presenter are set before Init, so the ball is in place when its presenter first
  // sees it. The returned reference stays valid as more balls are added, because the list holds
  // pointers and growing it does not move the views.
  FakeBallView& AddBall(int level, kit::Vec3 position = {}) {
    auto view = std::make_unique<FakeBallView>();
    view->object->transform.localPosition = position;
    view->presenter = installer.MakeBallPresenter();
    view->Init(level);
    balls.push_back(std::move(view));
    return *balls.back();
  }
  // Balls one unit apart on a line: each in reach of its neighbours only (reach 1.5).
  std::vector<FakeBallView*> AddRow(const std::vector<int>& levels) {
    std::vector<FakeBallView*> row;
    for (std::size_t i = 0; i < levels.size(); ++i) row.push_back(&AddBall(levels[i], {float(i), 0, 0}));
    return row;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Time moves before the tick, so routines see the new time. Step(60) makes sixty small ticks
      // and not one tick of a second.
      clock.Advance(kit::Clock::kFixedFrameSeconds);
      installer.Tick();
    }
  }
  // Press on the first ball, drag across the others, lift.
  void Drag(const std::vector<FakeBallView*>& path) {
    auto& connect = installer.GetBallConnectPresenter();
    // The path must not be empty. The first ball gets both the tap start and a tapping call, as a
    // finger resting on it would give.
    connect.OnTapStart(path.front()->uuid);
    for (auto* ball : path) connect.OnTapping(ball->uuid);
    connect.OnTapEnd("");
  }
  // Counts registered models; `balls` also keeps the views of removed ones.
  int LiveBalls() { return static_cast<int>(installer.GetBallModelProvider().Count()); }

  static GameConfig Reach(float distance) {
    GameConfig c;
    c.ConnectableDistance = distance;
    return c;
  }

  // Must stay the first data member: members are built in declaration order, so the store is
  // already in memory when the installer is built.
  struct PrefsReset {
    PrefsReset() { kit::PlayerPrefs::UseInMemory(); }
  } prefs;
  kit::Clock clock;
  RecordingMission mission;
  RecordingAnalytics analytics;
  ScriptedRandom random;
  // Declared after the clock and the recorders it refers to, and before the balls. Destruction
  // runs the other way: the views and their presenters go first, while the installer's registries
  // still exist.
  ZorbelInstaller installer;
  std::vector<std::unique_ptr<FakeBallView>> balls;

 private:
  ZorbelServices MakeServices(const GameConfig& config) {
    // The services refer to the members above and do not own them. The assets path does not exist
    // on purpose, so palettes come from the built-in list and tests do not depend on shipped
    // assets.
    return ZorbelServices{mission, analytics, random, "/nonexistent-assets", config};
  }
};

}  // namespace zorbel::testing
