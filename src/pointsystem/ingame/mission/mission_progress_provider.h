#pragma once
// The progress records on show, at most one per mission key, in the order
// they were registered.
#include <memory>
#include <string>
#include <vector>

#include "pointsystem/ingame/mission/base_mission_progress_data.h"

namespace zorbel {

class MissionProgressProvider {
 public:
  // Replaces a record of the same key.
  void Register(std::shared_ptr<BaseMissionProgressData> record);
  void Reset() { _records.clear(); }
  // The record of `key`, or nullptr.
  std::shared_ptr<BaseMissionProgressData> Get(const std::string& key) const;
  const std::vector<std::shared_ptr<BaseMissionProgressData>>& Records() const { return _records; }

  // The first registered record of class T, or nullptr.
  template <class T>
  std::shared_ptr<T> GetSpecialData() const {
    for (const auto& record : _records) {
      if (auto special = std::dynamic_pointer_cast<T>(record)) return special;
    }
    return nullptr;
  }

 private:
  std::vector<std::shared_ptr<BaseMissionProgressData>> _records;
};

}  // namespace zorbel
