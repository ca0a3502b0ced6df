#pragma once
// Database connections of the server, SQLite's or PostgreSQL's (a --db that
// is a postgresql:// URI; see pg_connection.h). Both run the same SQL, written
// with "?" parameters. On SQLite the one writer is shared by the worker
// threads: every use of it holds its lock (Transaction at start-up, WriteBatch
// while serving), so a handler's reads and writes form one atomic unit. Read
// connections (ReadConnections) are used by one thread at a time and see the
// last committed state without that lock (WAL mode).
// Statements are always prepared with bound parameters; no SQL text is ever
// built from input. Prepared statements are kept per SQL text and reused
// (reset and unbound between uses), so a request does not pay for parsing its
// SQL again. On PostgreSQL every connection reads and writes; each runs one
// request at a time, and writes run in serialisable transactions of their
// own (serializable_writes.h).
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zorbel::server {

class Database;
class PgConnection;
class PgRows;

// A prepared statement. Bind positions start at 1, columns at 0.
class Statement {
 public:
  Statement(Database& db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view value);
  Statement& BindNull(int index);
  // Advances to the next row; false when there is none. Errors throw
  // DatabaseError (caught by the request boundary).
  bool Step();
  // Runs a statement that yields no rows.
  void Run();

  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  // A PostgreSQL statement: its parameters, then its rows once run.
  struct PgQuery;
  std::string_view PgText(int column) const;

  Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
  bool* in_use_ = nullptr;  // set when borrowed from the database's cache
  std::unique_ptr<PgQuery> pg_;
};

struct DatabaseError {
  std::string message;
  // A conflict with a concurrent transaction of another connection
  // (PostgreSQL): the request may be run again from its start.
  bool conflict = false;
};

class Database {
 public:
  Database();
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens or creates the file in WAL mode with a busy timeout (a new file is
  // made readable by its owner only), or connects to a postgresql:// URI.
  bool Open(const std::string& target, std::string* error);
  // Opens a file that the writer has opened already, refusing every change
  // (query_only), for use by one thread at a time. A PostgreSQL connection
  // opened here reads and writes (its read transactions are read only).
  bool OpenForReading(const std::string& target, std::string* error);
  void Close();

  // Runs SQL text that comes from this program only (schema scripts).
  void ExecScript(const char* sql);
  // Runs one statement of this program's own SQL through the statement cache
  // (BEGIN, COMMIT, SAVEPOINT and the like).
  void Run(std::string_view sql);
  // False once SQLite has ended the transaction on its own (it rolls back the
  // whole of it after a full disk, an I/O error or lack of memory).
  bool InTransaction() const;

  bool IsPostgres() const { return pg_ != nullptr; }
  sqlite3* Handle() const { return db_; }
  PgConnection* Pg() const { return pg_.get(); }
  // False once a PostgreSQL connection is lost (it is not used again).
  bool Usable() const;
  std::mutex& Lock() { return lock_; }

 private:
  friend class Statement;
  struct CachedStatement {
    sqlite3_stmt* stmt = nullptr;
    bool in_use = false;
  };
  // The cached statement for `sql`, marked in use; nullptr when the one
  // cached is in use already (the caller prepares its own).
  // Map nodes do not move, so the flag's address stays valid until Close.
  sqlite3_stmt* Borrow(std::string_view sql, bool** in_use);
  bool OpenWith(const std::string& path, int flags, const char* pragmas, std::string* error);

  sqlite3* db_ = nullptr;
  std::unique_ptr<PgConnection> pg_;
  std::mutex lock_;
  std::map<std::string, CachedStatement, std::less<>> statements_;
};

// A consistent view for a handler that only reads: BEGIN (deferred) on
// construction, its end on destruction. On PostgreSQL a repeatable-read,
// read-only transaction: one snapshot, as SQLite's read transaction.
class ReadTransaction {
 public:
  explicit ReadTransaction(Database& db);
  ~ReadTransaction();
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;

 private:
  Database& db_;
};

// The writer on its own, for start-up work (schema, seed). BEGIN IMMEDIATE on construction; Commit() makes it durable;
// a transaction that is destroyed without Commit rolls back, so a refused or failed request leaves nothing behind.
// On PostgreSQL it also takes a lock that every server process takes for its start-up work, so that processes
// started together migrate and seed one after the other.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Database& db_;
  std::unique_lock<std::mutex> guard_;
  bool open_ = false;
};

}  // namespace zorbel::server
