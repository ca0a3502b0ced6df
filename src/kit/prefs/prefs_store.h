#pragma once
// Typed key-value store with PlayerPrefs semantics on an SQLite file.
//
// Every key holds one int, float or string and remembers which; reading a
// key as another type (or a missing key) returns the caller's default.
// Writes are visible at once and become durable only when Save() returns
// true: Save writes every change since the last save as one transaction
// (WAL journal, synchronous=FULL), so a crash loses at most the unsaved
// writes and never leaves the file half written.
//
// The destructor does NOT save: the application saves at the moments it
// chooses (and at quit). Dropped changes are reported on stderr.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kit {

enum class PrefsType { Int, Float, String };

// Why Open gave no store. Damaged: the file is there but is not a readable
// store (not a database, damaged pages, a table of another shape, a folder
// in its place); it will not get better by itself. Unavailable: anything
// else (no permission, disk full, locked, I/O trouble that may pass).
enum class PrefsOpenFailure { None, Damaged, Unavailable };

// "int", "float" or "string".
const char* PrefsTypeName(PrefsType type);

struct PrefsEntry {
  std::string key;
  PrefsType type = PrefsType::String;
  std::string value;  // the value as text (ints in decimal, floats round-trip exact)
};

class PrefsStore {
 public:
  // Opens or creates the file (its folder must exist; a new file is 0600, an
  // existing one and its -wal/-shm are made 0600). The file's structure is
  // checked before it is used. Returns nullptr, a reason in `error` and the
  // kind of failure in `failure` when the file cannot be opened or is not a
  // store.
  static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file, std::string* error,
                                          PrefsOpenFailure* failure = nullptr);
  // A store without a file: Save() succeeds and keeps nothing.
  static std::unique_ptr<PrefsStore> InMemory();
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);  // NaN is refused (logged)
  void SetString(const std::string& key, const std::string& value);
  // Sets the key from its text form (as in PrefsEntry); false, and nothing
  // set, when the text is no value of that type.
  bool SetFromText(const std::string& key, const std::string& text, PrefsType type);
  bool HasKey(const std::string& key) const;
  std::optional<PrefsType> TypeOf(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the changes since the last successful save in one transaction.
  // On failure nothing is written, the changes stay pending and the reason
  // is logged; returns false.
  bool Save();
  bool HasUnsavedChanges() const { return cleared_ || !dirty_.empty(); }
  // Every key, sorted by key.
  std::vector<PrefsEntry> Keys() const;

 private:
  using Value = std::variant<int, float, std::string>;
  PrefsStore() = default;
  void Set(const std::string& key, Value value);
  bool CheckShape(std::string* error, bool* wrong_shape);
  bool CheckPages(std::string* error, bool* found_damage);
  bool Prepare(std::string* error);
  bool Load(std::string* error);
  bool WriteChanges();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::map<std::string, Value> values_;
  std::map<std::string, bool> dirty_;  // key -> still present (false: deleted)
  bool cleared_ = false;               // DeleteAll since the last save
};

}  // namespace kit
