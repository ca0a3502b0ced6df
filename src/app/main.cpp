// zorbel: the game. See README.md for the options.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/game_app.h"
#include "kit/prefs/prefs_command.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "prefs") == 0) {
    std::vector<std::string> args(argv + 2, argv + argc);
    return kit::RunPrefsCommand(args, std::cout, std::cerr);
  }
  zorbel::AppOptions options;
  if (int status = zorbel::ParseAppOptions(argc, argv, options); status >= 0) return status;
  return zorbel::RunGame(options, argv[0]);
}
