#include "app/app_options.h"

#include <CLI/CLI.hpp>

namespace zorbel {

int ParseAppOptions(int argc, char** argv, AppOptions& o) {
  CLI::App app{"Zorbel, the merge-ball puzzle. Also: zorbel prefs get|set|list|delete ... (see zorbel prefs --help)"};
  app.add_flag("--headless", o.headless, "Render offscreen on a virtual clock (fixed 1/60 s frames)");
  app.add_flag("--automation", o.automation, "Read JSON commands on stdin, answer on stdout (with --headless)");
  app.add_flag("--no-render", o.no_render, "Run frames without drawing (soak runs); the simulation is unchanged");
  app.add_option("--data-dir", o.data_dir, "Persistent data folder (key-value store, save file, caches)");
  app.add_option("--config", o.config, "Build settings asset (JSON), e.g. assets/build/development.json");
  std::uint64_t seed = 0;
  auto* seed_opt = app.add_option("--seed", seed, "Fix every random draw");
  app.add_option("--start-scene", o.start_scene, "Scene to start in instead of the build's first scene");
  app.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(90, 8192));
  app.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(160, 8192));
  app.add_option("--frames", o.frames, "Headless without automation: run this many frames, then quit")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--screenshot", o.screenshot, "Headless: write a PNG of the last frame before quitting");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (seed_opt->count() > 0) o.seed = seed;
  if (o.automation && !o.headless) o.headless = true;
  return -1;
}

}  // namespace zorbel
