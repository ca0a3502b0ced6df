#pragma once
// The real game booted inside a benchmark program: assets found next to the
// program, the development build settings, a fresh data folder, a headless
// engine (drawing or not) and the "Main" scene, optionally with autoplay.
// Frames run on the virtual clock, as in any headless run.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app_context.h"
#include "app/asset_paths.h"
#include "app/run_services.h"
#include "app/scene_registry.h"
#include "app/scenes/main_scene.h"
#include "game/view/sound/sound_manager.h"
#include "kit/app/engine.h"
#include "kit/prefs/player_prefs.h"
#include "kit/scene/scene_manager.h"
#include "shared/config/build_settings.h"

namespace bench {

class InProcessGame {
 public:
  struct Options {
    bool render = true;
    bool autoplay = true;
    std::uint64_t seed = 1;
  };

  // nullptr from Boot() when the engine cannot start (the reason is printed).
  static std::unique_ptr<InProcessGame> Boot(const char* argv0, Options options) {
    zorbel::InitAssetRoot(argv0);
    zorbel::BuildSettings settings;
    std::string error;
    if (!zorbel::BuildSettings::Load(zorbel::AssetPath("build/development.json"), settings, &error)) {
      std::fprintf(stderr, "bench: build settings: %s\n", error.c_str());
      return nullptr;
    }
    zorbel::BuildSettings::SetCurrent(settings);
    std::unique_ptr<InProcessGame> game(new InProcessGame());
    game->dir_ = std::filesystem::temp_directory_path() / ("zorbel-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(game->dir_);
    std::filesystem::create_directories(game->dir_);
    zorbel::AppContext::Current().data_dir = game->dir_.string() + "/";
    kit::PlayerPrefs::Open(game->dir_);
    zorbel::AppContext::Current().seed = options.seed;
    zorbel::AppContext::Current().headless = true;
    zorbel::AppContext::Current().autoplay = options.autoplay;

    kit::EngineConfig config;
    config.window.headless = true;
    config.render = options.render;
    // The figures are of drawn frames: every frame is drawn, as before
    // frames were drawn only when their picture changed.
    config.draw_on_demand = false;
    game->engine_ = kit::Engine::Create(config, &error);
    if (!game->engine_) {
      std::fprintf(stderr, "bench: cannot start the engine: %s\n", error.c_str());
      return nullptr;
    }
    game->services_ = std::make_unique<zorbel::RunServices>(kit::SceneManager::Main());
    zorbel::RegisterScenes(kit::SceneManager::Main(), *game->services_);
    kit::SceneManager::Main().LoadScene(zorbel::kMainSceneName);
    return game;
  }

  ~InProcessGame() {
    kit::PlayerPrefs::Save();
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  kit::Engine& Engine() { return *engine_; }
  void Frame() { engine_->RunFrame(); }

  nlohmann::ordered_json Puzzle() {
    nlohmann::ordered_json state;
    zorbel::AddPuzzleState(state);
    return state.value("puzzle", nlohmann::ordered_json::object());
  }

  // Runs frames until the board is full and still (no merge or refill, no
  // ball moved more than 0.001 units in a frame). False after `max_frames`.
  bool RunUntilSettled(int max_frames) {
    std::vector<float> last;
    for (int i = 0; i < max_frames; ++i) {
      Frame();
      nlohmann::ordered_json p = Puzzle();
      std::vector<float> now;
      for (const auto& b : p.value("balls", nlohmann::ordered_json::array())) {
        now.push_back(b["x"].get<float>());
        now.push_back(b["y"].get<float>());
      }
      bool quiet = p.value("merging", true) == false && p.value("refills_running", 1) == 0 && now.size() == 80;
      bool still = quiet && now.size() == last.size();
      for (std::size_t k = 0; still && k < now.size(); ++k) still = std::fabs(now[k] - last[k]) < 0.001f;
      if (still) return WaitForSound();
      last = std::move(now);
    }
    return false;
  }

  // The music renders once, on a thread, from the frame after the first;
  // frames (one every 5 ms) until the clips that wait for it are made, so
  // that the render falls into no timed frame. False after 10 s.
  bool WaitForSound() {
    for (int i = 0; i < 2000; ++i) {
      auto* sound = kit::SceneManager::Main().FindObjectOfType<zorbel::SoundManager>();
      if (!sound || sound->ClipsReady()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Frame();
    }
    return false;
  }

 private:
  InProcessGame() = default;
  std::filesystem::path dir_;
  std::unique_ptr<kit::Engine> engine_;
  // Made after the engine, in the persistent scene the engine's end clears.
  std::unique_ptr<zorbel::RunServices> services_;
};

}  // namespace bench
