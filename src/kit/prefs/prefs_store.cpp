/*
 * Keeps typed values in memory and carries them to and from an SQLite file. Open readies the
 * files, checks pages and table shape, then prepares the statements and loads the rows into
 * values_, which answers the reads from then on. Setters and DeleteKey change values_ and note the
 * key in dirty_, while DeleteAll sets cleared_. Save writes just those notes in one transaction
 * and drops them after the commit. A store from InMemory has no db_, and its Save only forgets the
 * notes.
 */
#include "kit/prefs/prefs_store.h"
#include "kit/log/log.h"
#include "kit/platform/data_folder.h"
#include "kit/platform/data_folder_sync.h"
#include "kit/util/float_text.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kit {
namespace {

// The three words in the CHECK are those PrefsTypeName returns and Load compares with, so a new
// type has to be added in all of these places. `value` has no declared type, which makes SQLite
// keep an integer, a real or a text the way it was bound; Load relies on that.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int','float','string')),"
    " value NOT NULL)";

bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  // The message is SQLite's own memory, so it is copied before being freed. sqlite3_errmsg stands
  // in when none was made.
  std::string text = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  if (error) *error = text;
  return false;
}

// Codes that say the bytes of the file are not a store (or cannot be read),
// as opposed to trouble around it.
bool IsDamage(int extended_code) {
  // The low byte of an extended code is the primary one, so every variant of SQLITE_CORRUPT is
  // caught. Of the I/O errors only the two read failures count, since a failed write or lock says
  // nothing about the bytes.
  int primary = extended_code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || extended_code == SQLITE_IOERR_READ ||
         extended_code == SQLITE_IOERR_SHORT_READ;
}

// The values of PrefsType must follow the order of the alternatives in Value; reordering one
// without the other would mislabel every entry.
PrefsType TypeOfValue(const auto& value) { return static_cast<PrefsType>(value.index()); }

}  // namespace

const char* PrefsTypeName(PrefsType type) {
  switch (type) {
    case PrefsType::Int:
      return "int";
    case PrefsType::Float:
      return "float";
    case PrefsType::String:
      return "string";
  }
  return "string";
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& file, std::string* error,
                                             PrefsOpenFailure* failure) {
  // Fills whichever out-parameters the caller gave and yields null, so each failing exit of Open
  // is a single return.
  auto fail = [&](PrefsOpenFailure kind, const std::string& why) {
    if (error) *error = file.string() + ": " + why;
    if (failure) *failure = kind;
    return nullptr;
  };
  if (failure) *failure = PrefsOpenFailure::None;
  // Regular files only, the companions too, and no links: SQLite would
  // block on a FIFO and write through a link to wherever it points.
  struct stat st {};
  // A companion that is no regular file holds no log of ours: it alone is
  // moved aside, the values in the store are kept.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path companion = file.string() + suffix;
    // lstat does not follow links, so a symbolic link is moved aside even if it points to a
    // regular file. A missing companion is normal and skipped.
    if (::lstat(companion.c_str(), &st) != 0 || S_ISREG(st.st_mode)) continue;
    std::string why;
    std::filesystem::path kept = DataFolder::SetAside(companion, &why);
    if (kept.empty()) return fail(PrefsOpenFailure::Unavailable, companion.string() + " is not a regular file: " + why);
    kit::log::Warning("prefs: %s is not a regular file; kept as %s", companion.c_str(), kept.c_str());
  }
  if (::lstat(file.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return fail(PrefsOpenFailure::Damaged, "not a regular file");
  } else if (errno == ENOENT) {
    // Created here so that it is the player's alone from the start; SQLite
    // gives the -wal and -shm files the mode of the database file.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // With O_EXCL the create fails if the file has appeared since the lstat. That is no error
    // here: SQLite opens the file below, or reports why it cannot.
    if (fd >= 0) ::close(fd);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) DataFolder::MakePrivate(file.string() + suffix);

  // Owned from here on, so each later return runs the destructor, which finalizes the statements
  // and closes the handle.
  std::unique_ptr<PrefsStore> store(new PrefsStore());
  int rc = sqlite3_open_v2(file.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when the open fails, and the message is read from
    // it. Without a handle only the code can be put into words.
    return fail(PrefsOpenFailure::Unavailable, store->db_ ? sqlite3_errmsg(store->db_) : sqlite3_errstr(rc));
  }
  sqlite3_extended_result_codes(store->db_, 1);
  // Waits up to 2 seconds for a lock held by another connection, such as the game and the `prefs`
  // command on one folder, before a call fails as busy.
  sqlite3_busy_timeout(store->db_, 2000);
  // After a failed call: is it the file's bytes, or trouble around them? In
  // the steps that read the table, a plain SQL error means its shape is
  // wrong as well.
  auto kind = [&](bool reads_table) {
    // This is the code the handle recorded last, so no other query may run on it between the
    // failure and this call.
    int code = sqlite3_extended_errcode(store->db_);
    bool damaged = IsDamage(code) || (reads_table && (code & 0xff) == SQLITE_ERROR);
    return damaged ? PrefsOpenFailure::Damaged : PrefsOpenFailure::Unavailable;
  };
  std::string reason;
  bool findings = false;
  // The file is checked before anything is written to it.
  if (!store->CheckPages(&reason, &findings)) {
    // `findings` is true when the check ran and found something. Otherwise the check itself
    // failed, and the error code decides.
    return fail(findings ? PrefsOpenFailure::Damaged : kind(false), reason);
  }
  bool wrong_shape = false;
  if (!store->CheckShape(&reason, &wrong_shape)) {
    return fail(wrong_shape ? PrefsOpenFailure::Damaged : kind(true), reason);
  }
  // Switching to WAL can write to the file, which is why both checks come first. In WAL mode,
  // synchronous=FULL syncs the log at each commit; with NORMAL a commit could be lost in a power
  // cut even though Save had returned true.
  if (!Exec(store->db_, "PRAGMA journal_mode=WAL", &reason) || !Exec(store->db_, "PRAGMA synchronous=FULL", &reason) ||
      !Exec(store->db_, kSchema, &reason)) {
    return fail(kind(false), reason);
  }
  // Has to follow kSchema: in a new file the statements could not be compiled before the table
  // exists.
  if (!store->Prepare(&reason) || !store->Load(&reason)) return fail(kind(true), reason);
  return store;
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory() { return std::unique_ptr<PrefsStore>(new PrefsStore()); }

PrefsStore::~PrefsStore() {
  if (db_ && HasUnsavedChanges()) {
    // A DeleteAll counts as one change however many rows it covers: DeleteAll and then two new
    // keys logs 3.
    kit::log::Info("prefs: %zu unsaved change(s) dropped (Save was not called)", dirty_.size() + (cleared_ ? 1 : 0));
  }
  // The statements go first, because sqlite3_close refuses to close a connection that still has
  // one.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  if (db_) sqlite3_close(db_);
}

// PRAGMA quick_check: every page and b-tree of the file is sound. Cheap on
// a store of this size. `found_damage` tells a finding from a failed check.
bool PrefsStore::CheckPages(std::string* error, bool* found_damage) {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
    *error = sqlite3_errmsg(db_);
    return false;
  }
  std::string findings;
  int rc;
  while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(check, 0);
    std::string line = text ? reinterpret_cast<const char*>(text) : "";
    for (char& c : line) c = c == '\n' ? ' ' : c;  // one log line
    // A sound file gives the single row "ok". Findings are added while the text is shorter than
    // 200 characters, so a badly damaged file does not flood the log; the last one may run past
    // that length.
    if (line != "ok" && findings.size() < 200) findings += (findings.empty() ? "" : "; ") + line;
  }
  // If the check breaks off with an error, rows gathered before it are not reported: *found_damage
  // stays as it was and Open judges by the error code.
  if (rc != SQLITE_DONE) {
    *error = sqlite3_errmsg(db_);
    sqlite3_finalize(check);
    return false;
  }
  sqlite3_finalize(check);
  if (findings.empty()) return true;
  *error = "damaged: " + findings;
  *found_damage = true;
  return false;
}

// The table, where there is one, must be the store's own: a table "prefs"
// with the columns key, type and value in that order (a view or a table of
// another shape is not). `wrong_shape` tells a finding from a failed check.
bool PrefsStore::CheckShape(std::string* error, bool* wrong_shape) {
  sqlite3_stmt* columns = nullptr;
  // In a new file nothing is called prefs, so both subqueries give NULL, both strings stay empty
  // and the check passes; kSchema creates the table afterwards. The store's own table gives
  // "table" and "key,type,value". ORDER BY cid lists the columns in the order of the table.
  const char* sql =
      "SELECT (SELECT type FROM sqlite_master WHERE name = 'prefs'),"
      " (SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('prefs') ORDER BY cid))";
  if (sqlite3_prepare_v2(db_, sql, -1, &columns, nullptr) != SQLITE_OK) {
    *error = sqlite3_errmsg(db_);
    return false;
  }
  std::string kind, names;
  int rc = sqlite3_step(columns);
  if (rc == SQLITE_ROW) {
    if (auto* t = sqlite3_column_text(columns, 0)) kind = reinterpret_cast<const char*>(t);
    if (auto* n = sqlite3_column_text(columns, 1)) names = reinterpret_cast<const char*>(n);
  }
  if (rc != SQLITE_ROW) *error = sqlite3_errmsg(db_);
  sqlite3_finalize(columns);
  if (rc != SQLITE_ROW) return false;
  if ((kind == "table" && names == "key,type,value") || (kind.empty() && names.empty())) return true;
  *wrong_shape = true;
  *error = "the prefs table has another shape (" + (kind.empty() ? std::string("none") : kind) + ": " + names + ")";
  return false;
}

bool PrefsStore::Prepare(std::string* error) {
  // One statement serves new and existing keys. It replaces the type together with the value, so
  // the two stay in step when a key changes its type.
  const char* upsert =
      "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
      " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
  if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK) {
    *error = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

// Rows whose stored value does not match their type are skipped with a line
// on stderr rather than failing the whole store.
bool PrefsStore::Load(std::string* error) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
    *error = sqlite3_errmsg(db_);
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const unsigned char* key_text = sqlite3_column_text(select, 0);
    const unsigned char* type_text = sqlite3_column_text(select, 1);
    if (!key_text || !type_text) continue;
    // The length comes from SQLite and not from a terminating zero, so a key with a zero byte
    // inside is kept whole.
    std::string key(reinterpret_cast<const char*>(key_text), static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    std::string type(reinterpret_cast<const char*>(type_text));
    // Asked before the value is read, since reading it as another type may convert it and leave
    // the reported type undefined. An integer in a float row is accepted: 3 loads as 3.0.
    int column_type = sqlite3_column_type(select, 2);
    if (type == "int" && column_type == SQLITE_INTEGER) {
      values_[key] = static_cast<int>(sqlite3_column_int64(select, 2));
    } else if (type == "float" && (column_type == SQLITE_FLOAT || column_type == SQLITE_INTEGER)) {
      values_[key] = static_cast<float>(sqlite3_column_double(select, 2));
    } else if (type == "string" && column_type == SQLITE_TEXT) {
      values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
    } else {
      kit::log::Info("prefs: skipping malformed entry '%s'", kit::log::Excerpt(key, 80).c_str());
    }
  }
  // Stepping also ends on an error. Load then returns false, and Open discards the rows taken so
  // far with the store.
  if (rc != SQLITE_DONE) *error = sqlite3_errmsg(db_);
  sqlite3_finalize(select);
  return rc == SQLITE_DONE;
}

// A missing key and a key of another type both give `def`. Nothing is converted, so a stored float
// 2.0 read with GetInt gives `def`; the other two getters work the same way.
int PrefsStore::GetInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : def;
}

float PrefsStore::GetFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : def;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : def;
}

// Changes the value and its note together. In dirty_, true means write the row and false means
// delete it. There is one note per key, so setting a key ten times costs one row at the next Save.
void PrefsStore::Set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  dirty_[key] = true;
}

void PrefsStore::SetInt(const std::string& key, int value) { Set(key, value); }
// SQLite stores NaN as NULL, which would make every later save fail.
void PrefsStore::SetFloat(const std::string& key, float value) {
  if (std::isnan(value)) {
    kit::log::Error("prefs: refusing NaN for '%s'", key.c_str());
    return;
  }
  Set(key, value);
}
void PrefsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PrefsStore::SetFromText(const std::string& key, const std::string& text, PrefsType type) {
  const char* end = text.data() + text.size();
  if (type == PrefsType::Int) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    SetInt(key, value);
  } else if (type == PrefsType::Float) {
    float value = 0;
    // NaN is refused here because SetFloat would drop it without telling the caller. Unlike the
    // `prefs` command, this does not test for infinity.
    if (!kit::ParseFloat(text, value) || std::isnan(value)) return false;
    SetFloat(key, value);
  } else {
    SetString(key, text);
  }
  return true;
}

bool PrefsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

std::optional<PrefsType> PrefsStore::TypeOf(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return TypeOfValue(it->second);
}

// A key set and deleted again since the last Save still leaves a note; its DELETE then succeeds
// without matching a row.
void PrefsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) == 0) return;
  dirty_[key] = false;
}

void PrefsStore::DeleteAll() {
  values_.clear();
  // The whole-table DELETE in WriteChanges covers what these notes stood for.
  dirty_.clear();
  cleared_ = true;
}

bool PrefsStore::WriteChanges() {
  // Must run before the loop: the notes in dirty_ were made after DeleteAll, and their rows would
  // be wiped in the other order.
  if (cleared_ && !Exec(db_, "DELETE FROM prefs")) return false;
  for (const auto& [key, present] : dirty_) {
    sqlite3_stmt* statement = present ? upsert_ : remove_;
    // A statement has to be reset before it can be bound again. Bindings survive a reset, so they
    // are cleared to leave nothing of the previous row.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLITE_STATIC lets SQLite use the bytes in place. They belong to dirty_ and values_, which
    // do not change before the step is done.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (present) {
      // The entry exists: a true note is made together with it, and DeleteKey turns the note to
      // false when it removes the entry.
      const Value& value = values_.at(key);
      sqlite3_bind_text(statement, 2, PrefsTypeName(TypeOfValue(value)), -1, SQLITE_STATIC);
      // A value holds one alternative, so one of these three binds runs. Widening a float to
      // double is exact, so Load gets the same float back.
      if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int(statement, 3, *i);
      if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, 3, *f);
      if (auto* s = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(statement, 3, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
      }
    }
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) return false;
  }
  return true;
}

// All or nothing: after a failure the notes are kept, so a later Save tries the same changes
// again.
bool PrefsStore::Save() {
  if (!db_) {
    dirty_.clear();
    cleared_ = false;
    return true;
  }
  if (!HasUnsavedChanges()) return true;
  // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
  // not halfway through the changes.
  if (!Exec(db_, "BEGIN IMMEDIATE")) {
    kit::log::Error("prefs: save failed: %s", sqlite3_errmsg(db_));
    return false;
  }
  if (!WriteChanges() || !Exec(db_, "COMMIT")) {
    // Logged before the ROLLBACK, which would replace the message held by the handle.
    kit::log::Error("prefs: save failed: %s", sqlite3_errmsg(db_));
    Exec(db_, "ROLLBACK");
    return false;
  }
  dirty_.clear();
  cleared_ = false;
  RequestDataFolderSync();
  return true;
}

// Built from memory, so changes that are not saved yet are included.
std::vector<PrefsEntry> PrefsStore::Keys() const {
  std::vector<PrefsEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    PrefsEntry entry{key, TypeOfValue(value), {}};
    if (auto* i = std::get_if<int>(&value)) entry.value = std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) entry.value = kit::FloatText(*f);
    if (auto* s = std::get_if<std::string>(&value)) entry.value = *s;
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace kit
