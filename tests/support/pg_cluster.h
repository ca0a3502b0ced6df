#pragma once
// A throwaway PostgreSQL cluster for one test: its own data folder and socket
// folder under /tmp, nothing on TCP, started on construction (Start) and
// stopped at once (-m immediate) and removed when the object ends. The data
// folder is a copy of one prepared by initdb once per machine and kept in
// /tmp, so a test pays for a copy and a start (~0.2 s), not for initdb.
// As root, initdb and the server run as the `postgres` user (PostgreSQL
// refuses to run as root). Needs the PostgreSQL server programs
// (Debian's postgresql package).
#include <string>

namespace zorbel::testing {

class PgCluster {
 public:
  PgCluster() = default;
  ~PgCluster() { Stop(); }
  PgCluster(const PgCluster&) = delete;
  PgCluster& operator=(const PgCluster&) = delete;

  // Why PostgreSQL tests cannot run here (no server programs, a server
  // built without PostgreSQL), or "" when they can.
  static std::string Unavailable();

  // Starts the cluster; false with a message when it cannot. A durable
  // cluster flushes its log at every commit, as a deployment does (for
  // benchmarks); by default the tests' clusters skip the flushes.
  bool Start(std::string* error, bool durable = false);
  void Stop();
  // Stops PostgreSQL (every connection to it ends) and starts it again.
  bool Restart();

  // libpq URI of the cluster's database `postgres` (user `test`, trusted).
  const std::string& Uri() const { return uri_; }
  // Runs SQL text through psql; false when psql fails.
  bool Sql(const std::string& sql, std::string* output = nullptr) const;

 private:
  std::string dir_;
  std::string uri_;
  bool running_ = false;
};

}  // namespace zorbel::testing
