/*
 * Reads a whole settings file and parses it, handing back an object in every case so that callers
 * can look up keys without checking for failure.
 */
#include "pointsystem/screens/common/settings_asset.h"

#include <fstream>
#include <sstream>

#include "kit/json/json_record.h"

#include "kit/log/log.h"

namespace zorbel::screens {

nlohmann::json LoadSettingsAsset(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    kit::log::Warning("point screens: settings asset %s cannot be read", path.c_str());
    return nlohmann::json::object();
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Text that does not parse becomes a JSON null, which fails the object check below just as an
  // array or a plain number does.
  const nlohmann::json asset = kit::ParseJson(text.str()).value_or(nlohmann::json());
  if (!asset.is_object()) {
    kit::log::Warning("point screens: settings asset %s is not a JSON object", path.c_str());
    return nlohmann::json::object();
  }
  return asset;
}

}  // namespace zorbel::screens
