#pragma once
// zorbel-server in one object: the point service (POST under "api/"), the data
// host (settings and mission sheets), the region check ("/apps/tracking/") and
// the house-ad server, all on one loopback address. Tests and tools start it
// in-process; the zorbel-server program is a thin command line around it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorbel::server {

struct ServerOptions {
  // Address to listen on. Port 0 picks a free ephemeral port (see Server::Port).
  std::string host = "127.0.0.1";
  int port = 8765;
  // SQLite database file; created with its schema when missing, migrated when old.
  // A libpq connection URI (postgresql://USER@HOST/DB, or postgresql:///DB?host=/socket/dir)
  // uses that PostgreSQL database instead, which several servers may share.
  std::string database_path;
  // PostgreSQL connections this process opens at most (requests beyond wait
  // for one); 0: kDefaultDatabaseConnections. Unused for SQLite.
  int database_connections = 0;
  static constexpr int kDefaultDatabaseConnections = 16;
  // Folder with pointservice.json, region.json, housead.json and datahost/.
  std::string seed_dir;
  // Overrides the region check's default country_code when not empty.
  std::string country_code;
  // Base address written into answers that point back at this server
  // (house-ad image_url). Empty: "http://HOST:PORT/".
  std::string public_url;
  // Current time in seconds since the Unix epoch. Empty: the system clock.
  // Tests pass a virtual clock to move expiry and mission cycles forward.
  std::function<std::int64_t()> now;
  // Moves that clock this many hours ahead (behind when negative): the daily,
  // weekly and monthly mission cycles, point expiry, the dates in answers and
  // the data host's Date header all follow it. Same meaning as the game's
  // --clock-offset-hours, so that both can be started on a later day together.
  long clock_offset_hours = 0;
  // A request must be here whole (head and body) within request_deadline of
  // its first byte, else its connection ends with 408; a connection without a
  // request in progress ends after keep_alive_idle. Slow or idle connections
  // wait in one reception thread and never hold a worker.
  std::chrono::milliseconds request_deadline{5000};
  std::chrono::seconds keep_alive_idle{2};
  // The game's web build to serve same-origin ("" serves none): its page at
  // "/" and its files beside it, behind the services' own paths.
  std::string web_dir;
  // Origins (scheme://host[:port]) whose pages may call this server from
  // elsewhere; none by default.
  std::vector<std::string> cors_origins;
  // Receives one line per request and every diagnostic. Empty: stderr.
  std::function<void(const std::string&)> log;
};

class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();  // stops the server if it still runs
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Opens (creates, migrates, seeds) the database, binds the address and starts
  // serving on a background thread. Returns false with a message in *error when
  // the database, the seed or the address cannot be used.
  bool Start(std::string* error = nullptr);
  // Stops accepting, finishes running requests and closes the database. Safe to
  // call more than once.
  void Stop();

  // The bound port, valid after a successful Start (the real one for port 0).
  int Port() const;
  // "http://HOST:PORT/": the base URL the client and the game are given.
  std::string BaseUrl() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zorbel::server
