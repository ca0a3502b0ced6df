/*
 * Finds records by a linear search on their base key, so a record needs its key set before it is
 * registered.
 */
#include "pointsystem/ingame/mission/mission_progress_provider.h"

#include <algorithm>

namespace zorbel {

void MissionProgressProvider::Register(std::shared_ptr<BaseMissionProgressData> record) {
  // Both searches dereference each stored record, so a null must not get into the list.
  if (!record) return;
  auto same =
      std::find_if(_records.begin(), _records.end(), [&](const auto& r) { return r->BaseKey() == record->BaseKey(); });
  // Assigning in place keeps the key's position in the list.
  if (same != _records.end()) {
    *same = std::move(record);
    return;
  }
  _records.push_back(std::move(record));
}

std::shared_ptr<BaseMissionProgressData> MissionProgressProvider::Get(const std::string& key) const {
  for (const auto& record : _records) {
    if (record->BaseKey() == key) return record;
  }
  return nullptr;
}

}  // namespace zorbel
