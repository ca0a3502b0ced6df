#pragma once
// Where the build's assets are: next to the program (installed or in the
// build folder), or in the source tree when run from it.
#include <string>

namespace zorbel {

// Sets the folder once at start-up from argv[0]; later calls use it.
void InitAssetRoot(const char* argv0);
// Absolute or relative path of `relative` under the assets folder.
std::string AssetPath(const std::string& relative);

}  // namespace zorbel
