#pragma once
// One PostgreSQL connection through libpqxx, for Database's second backend.
// Statements are prepared once per connection under a name of their own and
// run with their parameters as text (PostgreSQL converts them to the column's
// type). A transaction is a libpqxx transaction object, so that a lost
// connection is never silently reopened in the middle of one: its statements
// fail, and so does its commit (in doubt when the answer to COMMIT was lost).
// Without libpqxx at build time every Open fails with a message saying so.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel::server {

// The rows a statement yields, read by row and column.
class PgRows {
 public:
  virtual ~PgRows() = default;
  virtual std::size_t Count() const = 0;
  virtual bool IsNull(std::size_t row, int column) const = 0;
  virtual std::string_view Text(std::size_t row, int column) const = 0;
};

enum class PgTransactionKind {
  kRead,          // repeatable read, read only: one snapshot, like SQLite's read transaction
  kSerializable,  // a request's writes: conflicts fail with a conflict error and are retried
  kStartup,       // schema and seed: read committed under a lock shared by every process
};

class PgConnection {
 public:
  PgConnection();
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  // Connects to a libpq connection URI ("postgresql://user@host/db",
  // "postgresql:///db?host=/socket/dir").
  bool Open(const std::string& uri, std::string* error);
  bool IsOpen() const;

  // Runs a prepared statement; `sql` uses $1, $2... and each parameter is its
  // text or nullopt for NULL. Throws DatabaseError.
  std::unique_ptr<PgRows> Run(std::string_view sql, const std::vector<std::optional<std::string>>& params);
  // Runs SQL text of this program, one or more statements.
  void Script(const std::string& sql);

  void Begin(PgTransactionKind kind);
  void Commit();
  void Rollback();
  bool InTransaction() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// True for a --db value that names a PostgreSQL database rather than a file.
bool IsPostgresUri(std::string_view target);
// SQL with SQLite's "?" placeholders numbered for PostgreSQL ($1, $2, ...);
// quoted text is left as it is.
std::string NumberPlaceholders(std::string_view sql);

}  // namespace zorbel::server
