/*
 * Loads the file into a map once, at construction; from then on the map is the working copy, and
 * each save changes it first and then writes all of it out. SaveInt, and LoadInt on an unknown
 * name, both end in SaveInts, the one place that calls Commit.
 */
#include "pointsystem/ingame/mission/mission_save_file.h"
#include "kit/log/log.h"

#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "kit/json/json_record.h"

namespace zorbel {

MissionSaveFile::MissionSaveFile(std::filesystem::path dir, std::string password, kit::SaveFileSettings settings)
    : _file(std::move(dir), kRootName, std::move(password), settings) {
  Read();
  // Must come after Read: this commits the whole map, so running it first would write a file
  // without the stored counters.
  SaveInt(kFirstDataKey, 0);
}

void MissionSaveFile::Read() {
  kit::SaveLoadResult loaded = _file.Load();
  // The map stays empty here, so later reads fall back to their defaults.
  if (loaded.status != kit::SaveLoadStatus::Loaded) return;
  std::string error;
  auto json = kit::ParseJson(loaded.text, &error);
  if (!json || !json->is_object()) {
    kit::log::Warning("mission save file: unreadable content (%s); counters start from their defaults", error.c_str());
    return;
  }
  for (const auto& [key, value] : json->items()) {
    // An entry that is not an integer, or does not fit an int, is skipped alone and the rest still
    // load. Commits write only the map, so a skipped entry is gone from the file after the next
    // one.
    if (!value.is_number_integer()) continue;
    auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) continue;
    _values[key] = static_cast<int>(n);
  }
}

void MissionSaveFile::Commit() {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : _values) out[key] = value;
  std::string error;
  // The replace handler swaps invalid UTF-8 in a key for a substitute character, where the
  // library's default would throw.
  _lastCommitOk = _file.Commit(out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), &error);
  if (!_lastCommitOk) kit::log::Error("mission save file: commit failed: %s", error.c_str());
}

void MissionSaveFile::SaveInt(const std::string& key, int value) { SaveInts({{key, value}}); }

void MissionSaveFile::SaveInts(const std::vector<std::pair<std::string, int>>& values) {
  // If a name occurs twice, its last value wins.
  for (const auto& [key, value] : values) _values[key] = value;
  Commit();
}

int MissionSaveFile::LoadInt(const std::string& key, int def) {
  if (auto it = _values.find(key); it != _values.end()) return it->second;
  SaveInt(key, def);
  return def;
}

}  // namespace zorbel
