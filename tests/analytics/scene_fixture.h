#pragma once
// An empty loaded scene on the main clock with a fresh in-memory key-value
// store, stepped frame by frame as the engine would, and a journal of its own.
#include "analytics/sdk/sdk_journal.h"
#include "kit/prefs/player_prefs.h"
#include "kit/scene/scene_manager.h"
#include "kit/time/clock.h"

namespace zorbel::testing {

class SceneFixture {
 public:
  static constexpr double kFrame = kit::Clock::kFixedFrameSeconds;

  SceneFixture() {
    Reset();
    kit::PlayerPrefs::UseInMemory();
    kit::SceneManager::Main().Register("AnalyticsTest", [](kit::Scene&) {});
    kit::SceneManager::Main().LoadScene("AnalyticsTest");
    kit::SceneManager::Main().Update(0);
    scene = kit::SceneManager::Main().ActiveScene();
  }
  ~SceneFixture() { Reset(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      kit::Clock::Main().Advance(kFrame);
      kit::SceneManager::Main().Update(kit::Clock::Main().DeltaTime());
    }
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
  // Calls of one SDK in the journal, "call" or "call value-dump".
  std::vector<std::string> Calls(const std::string& sdk) const {
    std::vector<std::string> calls;
    for (const auto& e : journal.Entries())
      if (e.sdk == sdk) calls.push_back(e.values.empty() ? e.call : e.call + " " + e.values.dump());
    return calls;
  }

  static void Reset() {
    kit::SceneManager::Main().Clear();
    kit::Clock::Main().Reset();
  }

  kit::Scene* scene = nullptr;
  SdkJournal journal;
};

}  // namespace zorbel::testing
