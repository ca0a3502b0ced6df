#pragma once
// The process-wide key-value store the game calls, PlayerPrefs style.
//
// Until Open() succeeds, it works in memory. Open() switches to the file
// `prefs.sqlite` in the data folder; whatever was kept in memory before is
// replaced by the file's contents (a log line tells if unsaved values are
// dropped).
//
// A damaged file (see PrefsOpenFailure) is set aside with its -wal and -shm
// as `prefs.sqlite.corrupt-<UTC time stamp>` (and `...-wal`, `...-shm`, so
// SQLite can still open the kept copy), logged, and a fresh store takes its
// place: every key starts from its default except the keys the caller asks
// to carry over, whose values are taken from the damaged file where they can
// be read (PrefsSalvage). When no store can be opened at all (no
// permission, disk full, a damaged file that cannot be moved), the store
// stays in memory, the reason is logged and Open returns false: the game
// keeps running, nothing is written, and the file on disk is left untouched.
//
// Nothing is saved implicitly: call Save() at the points that must survive
// a crash and at quit.
#include <filesystem>
#include <string>
#include <vector>

namespace kit {

class PrefsStore;

class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  // Creates the data folder if needed (DataFolder). Returns false (and stays
  // in memory) when no store can be opened. `carried_keys`: the keys worth
  // reading out of a damaged file.
  static bool Open(const std::filesystem::path& data_dir, const std::vector<std::string>& carried_keys = {});
  // A fresh, empty store without a file; for tests.
  static void UseInMemory();

  static int GetInt(const std::string& key, int def = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float def = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // One transaction, durable when it returns true.
  static bool Save();

  // The store behind the facade, for tools that need more (listing keys).
  static PrefsStore& Store();
};

}  // namespace kit
