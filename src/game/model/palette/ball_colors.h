#pragma once
// The settings asset "BallColors": the level colours, repeating.
#include <string>
#include <vector>

#include "kit/math/vec.h"

namespace zorbel {

struct BallColors {
  static constexpr const char* kAssetName = "BallColors";

  std::vector<kit::Color> colors;

  // Reads `<assets_dir>/game/BallColors.json`: {"colors":[[r,g,b,a],...]} with
  // components from 0 to 1. A missing, broken or empty asset is logged and
  // replaced by a built-in palette, so the list is never empty.
  static BallColors Load(const std::string& assets_dir);
  static BallColors BuiltIn();
  // Parses the asset text; false when it gives no usable colour.
  static bool Parse(const std::string& text, BallColors& out, std::string* error);
};

}  // namespace zorbel
