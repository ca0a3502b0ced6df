#include "server/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace zorbel::server {

namespace {

// Waits for a lock held by another connection in short steps, 5 s in all.
// SQLite's own timeout sleeps 1 ms at first and up to 100 ms later, while
// the locks this server waits for (readers of an old log, the checkpointer)
// are mostly held for microseconds.
int WaitForLock(void*, int tries) {
  constexpr int kStepsUs[] = {10, 20, 50, 100, 200, 500};
  constexpr long kMostUs = 5'000'000;
  constexpr int kSteps = sizeof kStepsUs / sizeof kStepsUs[0];
  long waited = 0;
  for (int i = 0; i < std::min(tries, kSteps); ++i) waited += kStepsUs[i];
  waited += std::max(0, tries - kSteps) * 1000L;
  if (waited >= kMostUs) return 0;
  int step = tries < kSteps ? kStepsUs[tries] : 1000;
  std::this_thread::sleep_for(std::chrono::microseconds(step));
  return 1;
}

[[noreturn]] void Fail(sqlite3* db, const char* what) {
  throw DatabaseError{std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database")};
}

}  // namespace

Statement::Statement(Database& db, std::string_view sql) : db_(db) {
  stmt_ = db.Borrow(sql, &in_use_);
  if (stmt_) return;
  if (sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    Fail(db.Handle(), "prepare");
  }
}

Statement::~Statement() {
  if (in_use_) {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    *in_use_ = false;
  } else {
    sqlite3_finalize(stmt_);
  }
}

Statement& Statement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_.Handle(), "bind");
  return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
  if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    Fail(db_.Handle(), "bind");
  }
  return *this;
}

Statement& Statement::BindNull(int index) {
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) Fail(db_.Handle(), "bind");
  return *this;
}

bool Statement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(db_.Handle(), "step");
}

void Statement::Run() {
  while (Step()) {
  }
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

Database::~Database() { Close(); }

bool Database::Open(const std::string& path, std::string* error) {
  return OpenWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                  "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;", error);
}

bool Database::OpenForReading(const std::string& path, std::string* error) {
  return OpenWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, "PRAGMA query_only=ON;", error);
}

bool Database::OpenWith(const std::string& path, int flags, const char* pragmas, std::string* error) {
  static std::once_flag configured;
  std::call_once(configured, [] {
    // SQLite counts every allocation of every connection under one global
    // mutex unless told not to; the writer and the readers would take turns
    // at it on each statement. Only possible before SQLite's first use in
    // the process (otherwise refused, and the counting stays).
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  });
  Close();
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    if (error) *error = "cannot open database " + path + ": " + sqlite3_errmsg(db_);
    Close();
    return false;
  }
  sqlite3_busy_handler(db_, WaitForLock, nullptr);
  try {
    ExecScript(pragmas);
  } catch (const DatabaseError& e) {
    if (error) *error = "cannot use database " + path + ": " + e.message;
    Close();
    return false;
  }
  return true;
}

void Database::Close() {
  for (auto& [sql, cached] : statements_) sqlite3_finalize(cached.stmt);
  statements_.clear();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

sqlite3_stmt* Database::Borrow(std::string_view sql, bool** in_use) {
  auto it = statements_.find(sql);
  if (it == statements_.end()) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK) {
      Fail(db_, "prepare");
    }
    it = statements_.emplace(std::string(sql), CachedStatement{stmt, false}).first;
  }
  if (it->second.in_use) return nullptr;
  it->second.in_use = true;
  *in_use = &it->second.in_use;
  return it->second.stmt;
}

void Database::ExecScript(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw DatabaseError{text};
  }
}

void Database::Run(std::string_view sql) { Statement(*this, sql).Run(); }

bool Database::InTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
std::int64_t Database::Changes() const { return sqlite3_changes(db_); }

ReadTransaction::ReadTransaction(Database& db) : db_(db) { db_.Run("BEGIN"); }

ReadTransaction::~ReadTransaction() {
  try {
    if (db_.InTransaction()) db_.Run("COMMIT");
  } catch (const DatabaseError&) {
    // Nothing was changed; ending the read cannot lose anything.
  }
}

Transaction::Transaction(Database& db) : db_(db), guard_(db.Lock()) {
  db_.Run("BEGIN IMMEDIATE");
  open_ = true;
}

Transaction::~Transaction() {
  if (!open_) return;
  try {
    db_.Run("ROLLBACK");
  } catch (const DatabaseError&) {
    // The connection already rolled back on its own (for example after a full disk).
  }
}

void Transaction::Commit() {
  db_.Run("COMMIT");
  open_ = false;
}

}  // namespace zorbel::server
