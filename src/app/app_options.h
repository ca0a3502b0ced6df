#pragma once
// Command-line options of the game.
#include <cstdint>
#include <optional>
#include <string>

namespace zorbel {

struct AppOptions {
  bool headless = false;
  bool automation = false;
  bool no_render = false;
  std::string data_dir;      // empty: the platform's data folder
  std::string config;        // build settings asset; empty: assets/build/development.json
  std::optional<std::uint64_t> seed;
  std::string start_scene;   // empty: the first scene of the build
  int width = 540;
  int height = 960;
  long frames = -1;          // headless without automation: frames to run, then quit
  std::string screenshot;    // headless: PNG of the last frame before quitting
};

// Fills `options`; returns -1 to go on, or the exit status (help, errors).
int ParseAppOptions(int argc, char** argv, AppOptions& options);

}  // namespace zorbel
