/*
 * Reads one JSON file and hands back an object in every case, so callers can look up keys without
 * checking first.
 */
#include "pointsystem/screens/common/settings_asset.h"

#include <fstream>

#include "kit/log/log.h"

namespace zorbel::screens {

nlohmann::json LoadSettingsAsset(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    kit::log::Warning("point screens: settings asset %s cannot be read", path.c_str());
    return nlohmann::json::object();
  }
  // With exceptions off, malformed text yields a discarded value, which the object check below
  // also catches.
  nlohmann::json asset = nlohmann::json::parse(in, nullptr, false);
  if (!asset.is_object()) {
    kit::log::Warning("point screens: settings asset %s is not a JSON object", path.c_str());
    return nlohmann::json::object();
  }
  return asset;
}

}  // namespace zorbel::screens
