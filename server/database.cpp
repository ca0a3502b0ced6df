#include "server/database.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/pg_connection.h"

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

// Creates a database file that does not exist yet readable and writable by
// its owner only: points, codes and token digests are nobody else's to read.
// SQLite gives its -wal and -shm files the mode of the database file.
bool CreatePrivately(const std::string& path, std::string* error) {
  if (path.empty() || path == ":memory:" || path.starts_with("file:")) return true;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (errno == EEXIST) return true;
  if (error) *error = "cannot create database " + path + ": " + std::strerror(errno);
  return false;
}

}  // namespace

struct Statement::PgQuery {
  std::string sql;
  std::vector<std::optional<std::string>> params;
  std::unique_ptr<PgRows> rows;
  std::size_t row = 0;
  bool ran = false;

  void Set(int index, std::optional<std::string> value) {
    if (index < 1) throw DatabaseError{"bind: parameter index out of range"};
    if (params.size() < static_cast<std::size_t>(index)) params.resize(static_cast<std::size_t>(index));
    params[static_cast<std::size_t>(index - 1)] = std::move(value);
  }
};

Statement::Statement(Database& db, std::string_view sql) : db_(db) {
  if (db.IsPostgres()) {
    pg_ = std::make_unique<PgQuery>();
    pg_->sql = std::string(sql);
    return;
  }
  stmt_ = db.Borrow(sql, &in_use_);
  if (stmt_) return;
  if (sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    Fail(db.Handle(), "prepare");
  }
}

Statement::~Statement() {
  if (pg_) return;
  if (in_use_) {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    *in_use_ = false;
  } else {
    sqlite3_finalize(stmt_);
  }
}

Statement& Statement::Bind(int index, std::int64_t value) {
  if (pg_) {
    pg_->Set(index, std::to_string(value));
    return *this;
  }
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_.Handle(), "bind");
  return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
  if (pg_) {
    pg_->Set(index, std::string(value));
    return *this;
  }
  if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    Fail(db_.Handle(), "bind");
  }
  return *this;
}

Statement& Statement::BindNull(int index) {
  if (pg_) {
    pg_->Set(index, std::nullopt);
    return *this;
  }
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) Fail(db_.Handle(), "bind");
  return *this;
}

bool Statement::Step() {
  if (pg_) {
    if (!pg_->ran) {
      pg_->rows = db_.Pg()->Run(pg_->sql, pg_->params);
      pg_->ran = true;
      pg_->row = 0;
    } else if (pg_->row < pg_->rows->Count()) {
      ++pg_->row;
    }
    return pg_->row < pg_->rows->Count();
  }
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(db_.Handle(), "step");
}

void Statement::Run() {
  while (Step()) {
  }
}

std::string_view Statement::PgText(int column) const {
  if (!pg_->ran || pg_->row >= pg_->rows->Count() || pg_->rows->IsNull(pg_->row, column)) return {};
  return pg_->rows->Text(pg_->row, column);
}

std::int64_t Statement::Int(int column) const {
  if (pg_) {
    // NULL reads as 0, as in SQLite.
    std::string_view text = PgText(column);
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
  return sqlite3_column_int64(stmt_, column);
}

std::string Statement::Text(int column) const {
  if (pg_) return std::string(PgText(column));
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

bool Statement::IsNull(int column) const {
  if (pg_) return !pg_->ran || pg_->row >= pg_->rows->Count() || pg_->rows->IsNull(pg_->row, column);
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Database::Database() = default;
Database::~Database() { Close(); }

bool Database::Open(const std::string& path, std::string* error) {
  if (IsPostgresUri(path)) return OpenWith(path, 0, nullptr, error);
  if (!CreatePrivately(path, error)) return false;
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
  if (IsPostgresUri(path)) {
    pg_ = std::make_unique<PgConnection>();
    if (pg_->Open(path, error)) return true;
    pg_.reset();
    return false;
  }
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
  pg_.reset();
}

bool Database::Usable() const { return pg_ ? pg_->IsOpen() : db_ != nullptr; }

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
  if (pg_) {
    pg_->Script(sql);
    return;
  }
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw DatabaseError{text};
  }
}

void Database::Run(std::string_view sql) { Statement(*this, sql).Run(); }

bool Database::InTransaction() const {
  if (pg_) return pg_->InTransaction();
  return db_ && sqlite3_get_autocommit(db_) == 0;
}

ReadTransaction::ReadTransaction(Database& db) : db_(db) {
  if (db_.IsPostgres()) {
    db_.Pg()->Begin(PgTransactionKind::kRead);
  } else {
    db_.Run("BEGIN");
  }
}

ReadTransaction::~ReadTransaction() {
  try {
    if (db_.IsPostgres()) {
      if (db_.InTransaction()) db_.Pg()->Commit();  // read only: ends the snapshot
    } else if (db_.InTransaction()) {
      db_.Run("COMMIT");
    }
  } catch (const DatabaseError&) {
    // Nothing was changed; ending the read cannot lose anything.
  }
}

Transaction::Transaction(Database& db) : db_(db), guard_(db.Lock()) {
  if (db_.IsPostgres()) {
    db_.Pg()->Begin(PgTransactionKind::kStartup);
  } else {
    db_.Run("BEGIN IMMEDIATE");
  }
  open_ = true;
}

Transaction::~Transaction() {
  if (!open_) return;
  try {
    if (db_.IsPostgres()) {
      db_.Pg()->Rollback();
    } else {
      db_.Run("ROLLBACK");
    }
  } catch (const DatabaseError&) {
    // The connection already rolled back on its own (for example after a full disk).
  }
}

void Transaction::Commit() {
  if (db_.IsPostgres()) {
    open_ = false;  // the transaction ends with the commit, whatever its outcome
    db_.Pg()->Commit();
    return;
  }
  db_.Run("COMMIT");
  open_ = false;
}

}  // namespace zorbel::server
