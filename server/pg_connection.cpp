#include "server/pg_connection.h"

#include "server/database.h"

#ifdef ZORBEL_WITH_POSTGRESQL
#include <poll.h>

#include <pqxx/pqxx>
#endif

namespace zorbel::server {

bool IsPostgresUri(std::string_view target) {
  return target.starts_with("postgresql://") || target.starts_with("postgres://");
}

std::string NumberPlaceholders(std::string_view sql) {
  std::string out;
  out.reserve(sql.size() + 16);
  int next = 1;
  char quote = 0;
  for (char c : sql) {
    if (quote) {
      // A doubled quote inside quoted text ends it and opens it again: the
      // same result as reading it as an escaped quote.
      if (c == quote) quote = 0;
      out += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      out += c;
    } else if (c == '?') {
      out += '$';
      out += std::to_string(next++);
    } else {
      out += c;
    }
  }
  return out;
}

#ifdef ZORBEL_WITH_POSTGRESQL

namespace {

// Taken by every start-up transaction: two processes starting at once
// migrate and seed one after the other, the second finding the work done.
constexpr long kStartupLock = 0x7a6f7262;  // "zorb"

class ResultRows : public PgRows {
 public:
  explicit ResultRows(pqxx::result r) : result_(std::move(r)) {}
  std::size_t Count() const override { return result_.size(); }
  bool IsNull(std::size_t row, int column) const override {
    return result_[static_cast<pqxx::result::size_type>(row)][column].is_null();
  }
  std::string_view Text(std::size_t row, int column) const override {
    auto field = result_[static_cast<pqxx::result::size_type>(row)][column];
    return {field.c_str(), field.size()};
  }

 private:
  pqxx::result result_;
};

// Runs `body`, turning libpqxx's failures into DatabaseError; conflicts with
// another transaction (serialisation failure, deadlock, a key inserted by a
// concurrent transaction) are marked so that the request can be run again.
template <class Body>
auto Guarded(const char* what, Body body) -> decltype(body()) {
  try {
    return body();
  } catch (const pqxx::transaction_rollback& e) {  // serialisation failure, deadlock
    throw DatabaseError{std::string(what) + ": " + e.what(), true};
  } catch (const pqxx::unique_violation& e) {
    throw DatabaseError{std::string(what) + ": " + e.what(), true};
  } catch (const DatabaseError&) {
    throw;
  } catch (const std::exception& e) {
    throw DatabaseError{std::string(what) + ": " + e.what()};
  }
}

}  // namespace

struct PgConnection::Impl {
  std::string uri;
  std::unique_ptr<pqxx::connection> conn;
  std::unique_ptr<pqxx::transaction_base> tx;
  std::map<std::string, std::string, std::less<>> prepared;  // SQL text -> statement name
};

PgConnection::PgConnection() : impl_(std::make_unique<Impl>()) {}

PgConnection::~PgConnection() {
  try {
    impl_->tx.reset();  // an open transaction is rolled back
    impl_->conn.reset();
  } catch (...) {
  }
}

bool PgConnection::Open(const std::string& uri, std::string* error) {
  try {
    impl_->uri = uri;
    impl_->conn = std::make_unique<pqxx::connection>(uri);
    return true;
  } catch (const std::exception& e) {
    // libpq's message names the host and database, never the password.
    if (error) *error = std::string("cannot connect to PostgreSQL: ") + e.what();
    impl_->conn.reset();
    return false;
  }
}

bool PgConnection::IsOpen() const { return impl_->conn && impl_->conn->is_open(); }

std::unique_ptr<PgRows> PgConnection::Run(std::string_view sql, const std::vector<std::optional<std::string>>& params) {
  if (!impl_->conn) throw DatabaseError{"no PostgreSQL connection"};
  return Guarded("statement", [&]() -> std::unique_ptr<PgRows> {
    auto it = impl_->prepared.find(sql);
    if (it == impl_->prepared.end()) {
      std::string name = "s" + std::to_string(impl_->prepared.size() + 1);
      impl_->conn->prepare(name, NumberPlaceholders(sql));
      it = impl_->prepared.emplace(std::string(sql), name).first;
    }
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& p : params) values.push_back(p ? p->c_str() : nullptr);
    auto args = pqxx::prepare::make_dynamic_params(values);
    if (impl_->tx) return std::make_unique<ResultRows>(impl_->tx->exec_prepared(it->second, args));
    pqxx::nontransaction once(*impl_->conn);
    return std::make_unique<ResultRows>(once.exec_prepared(it->second, args));
  });
}

void PgConnection::Script(const std::string& sql) {
  if (!impl_->conn) throw DatabaseError{"no PostgreSQL connection"};
  Guarded("script", [&] {
    if (impl_->tx) {
      impl_->tx->exec(sql);
    } else {
      pqxx::nontransaction once(*impl_->conn);
      once.exec(sql);
    }
  });
}

void PgConnection::Begin(PgTransactionKind kind) {
  if (!impl_->conn) throw DatabaseError{"no PostgreSQL connection"};
  if (impl_->tx) throw DatabaseError{"a transaction is open already"};
  auto begin = [&] {
    switch (kind) {
      case PgTransactionKind::kRead:
        impl_->tx = std::make_unique<pqxx::transaction<pqxx::repeatable_read, pqxx::read_only>>(*impl_->conn);
        break;
      case PgTransactionKind::kSerializable:
        impl_->tx = std::make_unique<pqxx::transaction<pqxx::serializable>>(*impl_->conn);
        break;
      case PgTransactionKind::kStartup:
        impl_->tx = std::make_unique<pqxx::work>(*impl_->conn);
        impl_->tx->exec("SELECT pg_advisory_xact_lock(" + std::to_string(kStartupLock) + ")");
        break;
    }
  };
  // An idle connection has nothing to read: data or a hang-up waiting on its
  // socket is the server's goodbye (PostgreSQL stopped or restarted), and
  // the connection is replaced before it is tried.
  pollfd socket{impl_->conn->sock(), POLLIN, 0};
  bool gone = socket.fd < 0 || ::poll(&socket, 1, 0) != 0;
  if (!gone) {
    try {
      begin();
      return;
    } catch (const std::exception&) {
      impl_->tx.reset();
    }
  }
  // The connection was lost while it lay idle in the pool (PostgreSQL
  // restarted, say). Nothing has run yet, so a new connection may take over.
  Guarded("begin", [&] {
    impl_->prepared.clear();
    impl_->conn.reset();
    impl_->conn = std::make_unique<pqxx::connection>(impl_->uri);
    begin();
  });
}

void PgConnection::Commit() {
  if (!impl_->tx) throw DatabaseError{"no transaction to commit"};
  // The transaction object ends either way: committed, failed or in doubt.
  std::unique_ptr<pqxx::transaction_base> tx = std::move(impl_->tx);
  Guarded("commit", [&] { tx->commit(); });
}

void PgConnection::Rollback() {
  std::unique_ptr<pqxx::transaction_base> tx = std::move(impl_->tx);
  if (!tx) return;
  try {
    tx->abort();
  } catch (const std::exception&) {
    // The server ends a transaction whose connection is gone on its own.
  }
}

bool PgConnection::InTransaction() const { return impl_->tx != nullptr; }

#else  // built without libpqxx

struct PgConnection::Impl {};

PgConnection::PgConnection() = default;
PgConnection::~PgConnection() = default;

bool PgConnection::Open(const std::string&, std::string* error) {
  if (error)
    *error = "built without PostgreSQL support (libpqxx-dev was not installed at build time); --db takes a SQLite file";
  return false;
}

bool PgConnection::IsOpen() const { return false; }

std::unique_ptr<PgRows> PgConnection::Run(std::string_view, const std::vector<std::optional<std::string>>&) {
  throw DatabaseError{"no PostgreSQL support"};
}
void PgConnection::Script(const std::string&) { throw DatabaseError{"no PostgreSQL support"}; }
void PgConnection::Begin(PgTransactionKind) { throw DatabaseError{"no PostgreSQL support"}; }
void PgConnection::Commit() { throw DatabaseError{"no PostgreSQL support"}; }
void PgConnection::Rollback() {}
bool PgConnection::InTransaction() const { return false; }

#endif

}  // namespace zorbel::server
