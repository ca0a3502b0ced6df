/*
 * Reads the asset's JSON into entries in file order, leaving duplicate keys in place for
 * InitializeMission to settle.
 */
#include "pointsystem/screens/mission/mission_settings_so.h"

#include "kit/log/log.h"

namespace zorbel::screens {

MissionSettingsSO MissionSettingsSO::From(const nlohmann::json& asset) {
  std::vector<Entry> entries;
  auto list = asset.find("_missionSequences");
  // An asset without the list, or with something other than an array there, gives no sequences and
  // no log line.
  if (list == asset.end() || !list->is_array()) return MissionSettingsSO(std::move(entries));
  for (const auto& item : *list) {
    Entry entry;
    entry._key = AssetValue<std::string>(item, "_key", "");
    entry._missionIds = AssetValue<std::vector<int>>(item, "_missionIds", {});
    // The key names both the sequence and its stored step, so an entry without one could not be
    // addressed.
    if (entry._key.empty()) {
      kit::log::Warning("point screens: a mission sequence without a key is skipped");
      continue;
    }
    entries.push_back(std::move(entry));
  }
  return MissionSettingsSO(std::move(entries));
}

}  // namespace zorbel::screens
