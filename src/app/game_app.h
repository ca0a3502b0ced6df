#pragma once
#include "app/app_options.h"

namespace zorbel {

// Sets everything up from the options and runs the game until it quits.
// Returns the process exit status.
int RunGame(const AppOptions& options, const char* argv0 = nullptr);

}  // namespace zorbel
