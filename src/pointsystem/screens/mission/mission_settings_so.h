/*
 * Holds the parsed sequences as read-only data: From builds the list, and callers get only a const
 * reference to it.
 */
#pragma once
// The mission sequences asset: {"_missionSequences": [{"_key": "a",
// "_missionIds": [101, 102]}, ...]}.
#include <string>
#include <vector>

#include "pointsystem/screens/common/settings_asset.h"

namespace zorbel::screens {

class MissionSettingsSO {
 public:
  static constexpr const char* kAssetName = "mission.json";
  struct Entry {
    std::string _key;
    // Order is the order of play. Progress counts positions, not ids, so the same id may appear
    // more than once.
    std::vector<int> _missionIds;
  };
  MissionSettingsSO() = default;
  explicit MissionSettingsSO(std::vector<Entry> sequences) : _missionSequences(std::move(sequences)) {}
  static MissionSettingsSO From(const nlohmann::json& asset);
  const std::vector<Entry>& MissionSequences() const { return _missionSequences; }

 private:
  std::vector<Entry> _missionSequences;
};

}  // namespace zorbel::screens
