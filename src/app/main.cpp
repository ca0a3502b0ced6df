// zorbel: the game. See README.md for the options.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/game_app.h"
#include "kit/log/log.h"
#include "kit/platform/platform.h"
#include "kit/prefs/prefs_command.h"

namespace {

// ZORBEL_LOG=debug|info|warning|error sets the console's level (default info:
// the flows' traces stay out of a player's console).
void ApplyLogLevelFromEnvironment() {
  const char* name = std::getenv("ZORBEL_LOG");
  // Unset and empty both leave the level as it is, without a warning.
  if (!name || !*name) return;
  if (auto level = kit::log::LevelNamed(name)) {
    kit::log::SetMinLevel(*level);
  } else {
    kit::log::Warning("zorbel: ZORBEL_LOG=%s is not a level (debug, info, warning, error); using info", name);
  }
}

// Has to choose the same folder as RunGame does, which also adds the closing slash.
std::string DataFolderOf(const zorbel::AppOptions& o) {
  return o.data_dir.empty() ? kit::Platform::DefaultDataFolder() : o.data_dir;
}

}  // namespace

int main(int argc, char** argv) {
  ApplyLogLevelFromEnvironment();
  // Recognised only as the first argument; it gets the arguments after it and ends the process
  // without parsing options or starting the game.
  if (argc >= 2 && std::strcmp(argv[1], "prefs") == 0) {
    std::vector<std::string> args(argv + 2, argv + argc);
    return kit::RunPrefsCommand(args, std::cout, std::cerr);
  }
  zorbel::AppOptions options;
  // A negative status means go on; zero or more is the exit status, so 0 ends the run successfully
  // here.
  if (int status = zorbel::ParseAppOptions(argc, argv, options); status >= 0) return status;
  // Comes after the environment's level, so the option wins over ZORBEL_LOG.
  if (options.verbose) kit::log::SetMinLevel(kit::log::Level::Debug);
  // Settled before RunGame, which reads options.headless when it describes the window.
  if (!options.headless && !zorbel::DisplayAvailable()) {
    kit::log::Warning("%s", zorbel::FallBackToHeadless(options, DataFolderOf(options)).c_str());
  }
  int status = zorbel::RunGame(options, argv[0]);
  // RunGame takes no screenshot in an automation run, and a failed one gives status 1, so the
  // message appears only for a written frame.
  if (status == 0 && !options.automation && !options.screenshot.empty()) {
    // With an error code absolute() reports failure instead of throwing, and the path is then
    // logged as it was given.
    std::error_code ec;
    auto path = std::filesystem::absolute(options.screenshot, ec);
    kit::log::Info("zorbel: the last frame is in %s", (ec ? options.screenshot : path.string()).c_str());
  }
  return status;
}
