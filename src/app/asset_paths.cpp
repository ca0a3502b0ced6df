/*
 * Picks the assets folder once and joins paths to it; until InitAssetRoot finds a folder, or if it
 * finds none, paths start at "assets" in the working directory.
 */
#include "app/asset_paths.h"

#include <filesystem>
#include <vector>

namespace zorbel {
namespace {
std::filesystem::path g_root = "assets";
}

void InitAssetRoot(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(argv0 ? argv0 : ""), ec);
  std::vector<fs::path> candidates;
  if (!ec && exe.has_parent_path()) {
    candidates.push_back(exe.parent_path() / "assets");
    candidates.push_back(exe.parent_path() / ".." / "assets");
    candidates.push_back(exe.parent_path() / ".." / "share" / "zorbel" / "assets");
  }
  candidates.push_back(fs::current_path(ec) / "assets");
  // The first existing folder wins, so assets beside the program go before the share folder and
  // the working directory.
  for (auto& c : candidates) {
    if (fs::is_directory(c, ec)) {
      g_root = fs::weakly_canonical(c, ec);
      return;
    }
  }
}

std::string AssetPath(const std::string& relative) { return (g_root / relative).string(); }

}  // namespace zorbel
