/*
 * Loads level texts from a JSON asset and finds them by a linear scan, so list order decides
 * between duplicate levels.
 */
#include "game/model/ball/ball_display_number_list.h"
#include "kit/log/log.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace zorbel {

std::string BallDisplayNumberList::GetDisplayName(int level) const {
  for (const DisplayNumber& entry : DisplayNumbers) {
    if (entry.Level == level) return entry.DisplayText;
  }
  // The empty text makes BallDisplayNumber::GetStr fall back to the computed number.
  return "";
}

BallDisplayNumberList BallDisplayNumberList::Load(const std::string& assets_dir) {
  BallDisplayNumberList list;
  std::string path = assets_dir + "/game/" + kAssetName + ".json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    kit::log::Error("Error: settings asset %s not found at %s", kAssetName, path.c_str());
    return list;
  }
  std::stringstream text;
  // An empty file sets failbit on the stream here, but str() still yields an empty string for the
  // parser.
  text << in.rdbuf();
  std::string error;
  if (!kit::FromJson(text.str(), list, &error)) {
    kit::log::Error("Error: settings asset %s unreadable: %s", kAssetName, error.c_str());
  }
  return list;
}

}  // namespace zorbel
