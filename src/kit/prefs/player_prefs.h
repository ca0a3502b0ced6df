#pragma once
// The process-wide key-value store the game calls, PlayerPrefs style.
//
// Until Open() succeeds, it works in memory. Open() switches to the file
// `prefs.sqlite` in the data folder; whatever was kept in memory before is
// replaced by the file's contents (a line on stderr tells if unsaved values
// are dropped). If the file cannot be opened the store stays in memory, the
// reason is logged and Open returns false: the game keeps running, nothing
// is written, and the file on disk is left untouched.
//
// Nothing is saved implicitly: call Save() at the points that must survive
// a crash and at quit.
#include <filesystem>
#include <string>

namespace kit {

class PrefsStore;

class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  // Creates the data folder if needed. Returns false (and stays in memory)
  // when the store cannot be opened.
  static bool Open(const std::filesystem::path& data_dir);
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
