#pragma once
// What can still be read of a damaged store: the values of a few keys the
// caller names (an identity that must outlive the file, say).
//
// First through SQLite, row by row up to the damage. Keys still missing are
// then looked for in the raw bytes of the file and its -wal: a row is a
// record (key, type, value) that SQLite keeps whole inside one page when it
// is short, so it can be found and decoded even when the file's header or
// table pages are destroyed. Only short rows are taken that way (a record of
// at most 477 bytes, which no page size splits), and a key found with two
// different values is left out, since which copy is current cannot be told.
// Meant for keys that are written once or seldom.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kit/prefs/prefs_store.h"

namespace kit {

class PrefsSalvage {
 public:
  // The keys among `keys` that could be read, in the order of `keys`.
  static std::vector<PrefsEntry> Read(const std::filesystem::path& file, const std::vector<std::string>& keys);

  // The raw search over some bytes: every copy of a row of `key` found,
  // oldest offset first (copies may repeat).
  static std::vector<PrefsEntry> FindRows(std::string_view bytes, const std::string& key);
};

}  // namespace kit
