#pragma once
// Mission key -> that key's rows in sheet order; keys in the order of their
// first row (insertion order).
#include <string>
#include <utility>
#include <vector>

#include "pointsystem/ingame/core/mission_data.h"

namespace zorbel {

class MissionDataMap {
 public:
  using Entry = std::pair<std::string, std::vector<MissionData>>;

  // Appends a row to its key's list, making the list at the end if new.
  void Append(const std::string& key, MissionData row);
  // The rows of `key`, or nullptr.
  const std::vector<MissionData>* Find(const std::string& key) const;
  std::vector<MissionData>* Find(const std::string& key);
  // Drops every key whose list is empty.
  void RemoveEmptyKeys();
  void Clear() { _entries.clear(); }

  const std::vector<Entry>& Entries() const { return _entries; }
  std::vector<Entry>& Entries() { return _entries; }
  std::size_t Count() const { return _entries.size(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace zorbel
