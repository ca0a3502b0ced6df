#pragma once
// The "Main" scene: the puzzle board with its interface. BuildMainScene is
// the scene's composition root; the scene's objects and services live until
// the scene unloads.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "kit/scene/scene.h"

namespace zorbel {

inline constexpr const char* kMainSceneName = "Main";

struct AppContext;
class AdServices;
class ConfigManager;
class AnalyticsServices;
class RunServices;
class SoundManager;
class TapticManager;

// What the scene takes from the run.
struct MainSceneOptions {
  std::optional<std::uint64_t> seed;        // fixes every random draw of the puzzle
  std::string assetRoot;                    // the build's assets folder
  bool autoplay = false;                    // the puzzle plays legal chains by itself
  const ConfigManager* settings = nullptr;  // the remote settings sheet
  SoundManager* sound = nullptr;            // the run's sound and haptics (null: none)
  TapticManager* taptic = nullptr;
  AnalyticsServices* analytics = nullptr;   // the run's analytics (required)
  // The run's adverts, started when the run began at this scene (required).
  std::function<AdServices&()> startAdvertising;

  // The run's; starts the sound service when it has not started yet.
  static MainSceneOptions From(const AppContext& context, RunServices& services);
};

void BuildMainScene(kit::Scene& scene, const MainSceneOptions& options);

// The puzzle's part of the automation "state": input phase, score, lowest
// spawn level, item counts, created-ball count, running refills and every
// ball (uuid, level, world and window position, frozen). Nothing when the
// puzzle is not loaded.
void AddPuzzleState(nlohmann::ordered_json& state);

}  // namespace zorbel
