#pragma once
// A slot manager with its counter on one scene object, on the virtual clock,
// an in-memory key-value store and a hand-moved wall clock for the dates.
// Draws come from a script; prizes are paid by a controller the test answers.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/prefs/player_prefs.h"
#include "kit/routine/awaitables.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"
#include "kit/tween/tween_manager.h"
#include "kit/ui/ui_text.h"
#include "shared/time/local_time.h"
#include "shared/config/config_manager.h"
#include "slot/i_slot_mission_controller.h"
#include "slot/i_slot_random.h"
#include "slot/slot_counter.h"
#include "slot/slot_manager.h"
#include "slot/slot_parameter.h"
#include "slot/slot_util.h"

namespace zorbel::testing::slot {

struct DayClock : ILocalClock {
  TimePoint now = LocalTime::FromLocal(2024, 5, 1, 10, 0, 0);
  TimePoint Now() const override { return now; }
  void NextDay() { now += std::chrono::hours(24); }
};

// Values handed out in order; once used up, the last one again.
struct ScriptedRandom : ISlotRandom {
  std::deque<float> values{50.0f};
  std::deque<int> indexes{0};
  float Value(float max) override { return std::min(max, Next(values)); }
  int Index(int count) override { return std::min(count - 1, Next(indexes)); }
  template <class T>
  static T Next(std::deque<T>& q) {
    T v = q.front();
    if (q.size() > 1) q.pop_front();
    return v;
  }
};

// Pays when told: each GetPoint waits until Pay() (or forever), or until
// GiveUp() (the player closed the failure).
struct ScriptedMissions : ISlotMissionController {
  struct Ask {
    int missionId;
    std::string ticket;
    bool triedBefore;
  };
  std::vector<int> asked;
  std::vector<Ask> asks;
  kit::Completion<bool> paid;
  kit::Task<bool> GetPoint(int missionId, std::string ticket, bool triedBefore,
                           kit::CancellationToken cancel) override {
    asked.push_back(missionId);
    asks.push_back({missionId, ticket, triedBefore});
    kit::Completion<bool> answer = paid;
    auto wait = PaidWait(answer, std::move(cancel));
    const bool answered = co_await wait;
    co_return answered && answer.Value();
  }
  // Made outside the coroutine: g++ 12 destroys a lambda written inside a
  // co_await expression twice.
  static kit::WaitUntil PaidWait(kit::Completion<bool> done, kit::CancellationToken cancel) {
    return kit::WaitUntil([done] { return done.IsSet(); }, std::move(cancel));
  }
  kit::Task<bool> MissionFailed(int, kit::CancellationToken) override { co_return true; }
  void Pay() { paid.Set(true); }
  void GiveUp() { paid.Set(false); }
  // The next GetPoint waits again.
  void Rearm() { paid = {}; }
};

inline constexpr const char* kPrizeMissions =
    R"("lottery50_mission_id":201,"lottery10_mission_id":202,"lottery5_mission_id":203,"lottery1_mission_id":204)";

class SlotFixture {
 public:
  static constexpr double kFrame = kit::Clock::kFixedFrameSeconds;

  explicit SlotFixture(const std::string& settings = std::string("{") + kPrizeMissions + "}", bool start = true) {
    kit::PlayerPrefs::UseInMemory();
    kit::SceneManager::Main().Clear();
    kit::TweenManager::Main().KillAll();
    kit::Clock::Main().Reset();
    SlotUtil::SetClock(&clock);
    config.SetJson(settings);
    if (start) Open();
  }
  ~SlotFixture() {
    kit::SceneManager::Main().Clear();
    kit::TweenManager::Main().KillAll();
    kit::Clock::Main().Reset();
    SlotUtil::SetClock(nullptr);
  }

  // The slot scene's manager and counter, started.
  void Open() {
    Close();
    kit::GameObject* obj = kit::SceneManager::Main().Persistent().CreateObject("SlotManager");
    label = obj->AddComponent<kit::UiText>();
    counter = obj->AddComponent<SlotCounter>(config.GetDailySlotChance(), label);
    manager = obj->AddComponent<SlotManager>(missions, config, random, counter, DefaultSlotPhaseIntervals());
    playable = obj->AddComponent<PlayableLog>(*manager);
    object = obj;
    Step();
  }
  void Close() {
    if (!object) return;
    kit::SceneManager::Main().Destroy(object);
    Step();
    object = nullptr;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      kit::Clock::Main().Advance(kFrame);
      kit::SceneManager::Main().Update(static_cast<float>(kFrame));
      kit::TweenManager::Main().Update(kFrame, kit::Clock::Main().DeltaTime());
    }
  }
  void Seconds(double s) { Step(static_cast<int>(s / kFrame + 0.5)); }
  // Steps until the manager is in `phase`; the game seconds it took, or -1.
  double Until(SlotPhase phase, double limit = 10) {
    const double from = kit::Clock::Main().Time();
    for (int i = 0; i < static_cast<int>(limit / kFrame) && manager->Phase() != phase; ++i) Step();
    return manager->Phase() == phase ? kit::Clock::Main().Time() - from : -1;
  }

  // Every playable check the manager published.
  struct PlayableLog : kit::Component {
    explicit PlayableLog(SlotManager& m) {
      sub = m.OnPlayableChecked().Subscribe([this](const bool& b) { checks.push_back(b); });
    }
    std::vector<bool> checks;
    kit::Subscription sub;
  };

  DayClock clock;
  ConfigManager config;
  ScriptedRandom random;
  ScriptedMissions missions;
  kit::GameObject* object = nullptr;
  kit::UiText* label = nullptr;
  SlotCounter* counter = nullptr;
  SlotManager* manager = nullptr;
  PlayableLog* playable = nullptr;
};

}  // namespace zorbel::testing::slot
