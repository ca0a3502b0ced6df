/*
 * Keeps keys and their rows in a vector searched from the front, so insertion order survives.
 * Append looks the key up first, which stops it from adding a second entry for the same key.
 */
#include "pointsystem/ingame/core/mission_data_map.h"

#include <algorithm>

namespace zorbel {

void MissionDataMap::Append(const std::string& key, MissionData row) {
  if (auto* rows = Find(key)) {
    rows->push_back(std::move(row));
    return;
  }
  _entries.push_back({key, {std::move(row)}});
}

// The pointer can go stale once a new key is appended or keys are removed.
const std::vector<MissionData>* MissionDataMap::Find(const std::string& key) const {
  for (const auto& [k, rows] : _entries) {
    if (k == key) return &rows;
  }
  return nullptr;
}

std::vector<MissionData>* MissionDataMap::Find(const std::string& key) {
  for (auto& [k, rows] : _entries) {
    if (k == key) return &rows;
  }
  return nullptr;
}

void MissionDataMap::RemoveEmptyKeys() {
  _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.second.empty(); }),
                 _entries.end());
}

}  // namespace zorbel
