// zorbel-server on loopback: requests per second and latency of its read
// endpoints beside a static-file nginx on the same machine, and the rate of
// credited mission completions beside bare single-row SQLite transactions in
// WAL mode on the same disk. Figures only; nothing here fails on a number.
//
//   server_bench [--seconds S] [--connections C] [--players P] [--nginx PATH]
//                [--only reads|writes]
//   server_bench --backend postgresql [--processes 1,2,4] [--seconds S] ...
//
// With --backend postgresql: a throwaway PostgreSQL cluster that flushes its
// log at every commit (as a deployment does); the bare rate of single-row
// transactions on it, from 1 and from P connections; then, for each count of
// processes, that many zorbel-server processes on it behind the shipped nginx
// configuration (server/cluster/nginx.conf.in), the reads and the credited
// completions through that nginx.
//
// Reads run on C keep-alive connections. Completions come from P players,
// each its own user on its own keep-alive connection with one request at a
// time, as the game sends them: many players, few requests each.
//
// The reference nginx is started with a private configuration on a free
// port when its binary is found (default /usr/sbin/nginx); without it that
// line says so and the ratio is not printed.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "server/server.h"

#ifdef ZORBEL_BENCH_POSTGRESQL
#include <memory>

#include "server/database.h"
#include "tests/support/child_process.h"
#include "tests/support/pg_cluster.h"
#endif

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

namespace {

struct Options {
  double seconds = 3.0;
  int connections = 8;
  int players = 32;
  std::string nginx = "/usr/sbin/nginx";
  bool reads = true;
  bool writes = true;
  bool postgres = false;
  std::vector<int> processes = {1, 2, 4};
};

struct Figures {
  double rps = 0;
  double p50_ms = 0;
  double p99_ms = 0;
  long failures = 0;
};

// `connections` keep-alive clients send the same request back to back for
// `seconds`; every request's latency is recorded.
Figures Load(int port, const std::string& method, const std::string& path, const std::string& body, const Options& o) {
  std::vector<std::vector<float>> latencies(o.connections);
  std::atomic<long> failures{0};
  std::vector<std::thread> threads;
  auto deadline = Clock::now() + std::chrono::duration<double>(o.seconds);
  for (int i = 0; i < o.connections; ++i) {
    threads.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      auto& mine = latencies[i];
      mine.reserve(1 << 16);
      while (Clock::now() < deadline) {
        auto start = Clock::now();
        auto res = method == "GET" ? client.Get(path.c_str()) : client.Post(path.c_str(), body, "application/json");
        auto end = Clock::now();
        if (!res || res->status != 200) {
          ++failures;
          continue;
        }
        mine.push_back(std::chrono::duration<float, std::milli>(end - start).count());
      }
    });
  }
  for (auto& t : threads) t.join();
  std::vector<float> all;
  for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  Figures f;
  f.failures = failures;
  if (all.empty()) return f;
  std::sort(all.begin(), all.end());
  f.rps = all.size() / o.seconds;
  f.p50_ms = all[all.size() / 2];
  f.p99_ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  return f;
}

void Print(const char* what, const Figures& f) {
  std::printf("  %-34s %9.0f req/s   p50 %6.3f ms   p99 %6.3f ms%s\n", what, f.rps, f.p50_ms, f.p99_ms,
              f.failures ? ("   (" + std::to_string(f.failures) + " failed)").c_str() : "");
}

// A loopback port that was free a moment ago (bound to port 0, then closed).
int FreePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t length = sizeof addr;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) == 0)
    port = ntohs(addr.sin_port);
  close(fd);
  return port;
}

// A private nginx serving one small static file; stopped by the destructor.
class ReferenceNginx {
 public:
  ReferenceNginx(const std::string& binary, const fs::path& dir, const std::string& file_body) {
    if (!fs::exists(binary)) return;
    fs::create_directories(dir / "www");
    fs::create_directories(dir / "logs");
    std::ofstream(dir / "www" / "static.json") << file_body;
    port_ = FreePort();
    std::ofstream(dir / "nginx.conf") << "daemon off;\nworker_processes 1;\npid " << (dir / "nginx.pid").string()
                                      << ";\n"
                                      << "error_log " << (dir / "logs" / "error.log").string() << ";\n"
                                      << "events { worker_connections 1024; }\n"
                                      << "http {\n  access_log off;\n  keepalive_requests 1000000;\n"
                                      << "  client_body_temp_path " << (dir / "tmp").string() << ";\n"
                                      << "  server {\n    listen 127.0.0.1:" << port_ << ";\n    root "
                                      << (dir / "www").string()
                                      << ";\n    location / { default_type application/json; }\n  }\n}\n";
    pid_ = fork();
    if (pid_ == 0) {
      std::string conf = (dir / "nginx.conf").string();
      std::string prefix = dir.string() + "/";
      execl(binary.c_str(), binary.c_str(), "-p", prefix.c_str(), "-c", conf.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    httplib::Client probe("127.0.0.1", port_);
    probe.set_connection_timeout(0, 100000);
    probe.set_read_timeout(0, 200000);
    for (int i = 0; i < 200; ++i) {
      if (auto res = probe.Get("/static.json"); res && res->status == 200) {
        ready_ = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~ReferenceNginx() {
    if (pid_ > 0) {
      kill(pid_, SIGQUIT);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Ready() const { return ready_; }
  int Port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  bool ready_ = false;
};

// One app whose mission 20 can be completed any number of times.
json BenchSeed() {
  return {{"apps",
           {{{"app_id", 7},
             {"name", "Bench"},
             {"app_key", "bench-key"},
             {"app_secret", "bench-secret"},
             {"app_token", "bench-token"},
             {"point_expired_days", 90},
             {"missions",
              {{{"mission_id", 20},
                {"key", "merge_ball"},
                {"mission_name", "m20"},
                {"point", 5},
                {"cycle_type", "total"},
                {"cycle_max_completes", 0},
                {"enabled", true}}}},
             {"exchange_offers", json::array()},
             {"messages", {{{"message_id", 1}, {"subject", "hello"}, {"content", "text"}}}},
             {"banner_categories", json::array()},
             {"sites", {{{"site_info_id", 1}, {"site_name", "site"}}}},
             {"banners", json::array()}}}}};
}

json Body(const std::string& token, json fields = json::object()) {
  json body = {{"app_id", 7}, {"app_token", "bench-token"}, {"client_token", token}};
  body.update(fields);
  return body;
}

// Credited completions per second. Each player first opens attempts
// (untimed), then all of them approve theirs at once: every approval is one
// write transaction that credits points.
// Attempts each player opens and approves: 24,000 in all, at least 100 each.
int AttemptsPerPlayer(const Options& o) { return std::max(100, 24000 / o.players); }

// CPU seconds of every thread of this process so far.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Rate {
  double per_second = 0;
  // CPU of the whole process (the server and its clients) per event, in
  // microseconds: on a machine other work keeps busy, the events per second
  // follow the cores left over, the CPU per event far less.
  double cpu_us = 0;
};

// `at_start` runs just before the timed part.
Rate CompletionRate(int port, const Options& o, const std::function<void()>& at_start = {}) {
  const int attempts_per_player = AttemptsPerPlayer(o);
  std::atomic<long> done{0};
  std::atomic<int> opened{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int i = 0; i < o.players; ++i) {
    threads.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      std::string token = "bench-user-" + std::to_string(i);
      client.Post("/api/user/register", Body(token, {{"player_id", ""}}).dump(), "application/json");
      std::vector<std::string> bodies;
      for (int n = 0; n < attempts_per_player; ++n) {
        json attempt = {{"mission_id", 20}, {"option_data", "a" + std::to_string(n)}};
        client.Post("/api/mission/action", Body(token, attempt).dump(), "application/json");
        bodies.push_back(Body(token, attempt).dump());
      }
      ++opened;
      while (!go) std::this_thread::yield();
      for (const std::string& body : bodies) {
        auto res = client.Post("/api/mission/complete", body, "application/json");
        if (res && res->status == 200 && res->body.find("\"approved\"") != std::string::npos) ++done;
      }
    });
  }
  while (opened < o.players) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (at_start) at_start();
  double cpu = ProcessCpuSeconds();
  auto start = Clock::now();
  go = true;
  for (auto& t : threads) t.join();
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  cpu = ProcessCpuSeconds() - cpu;
  if (done == 0) return {};
  return {static_cast<double>(done) / seconds, 1e6 * cpu / static_cast<double>(done)};
}

// Bare SQLite: one INSERT per transaction in WAL mode, synchronous=NORMAL
// (the server's settings), on the same disk as the server's database.
Rate BareSqliteRate(const fs::path& file, double seconds) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return {};
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO t(v) VALUES('row')", -1, &insert, nullptr);
  long count = 0;
  double cpu = ProcessCpuSeconds();
  auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < deadline) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    ++count;
  }
  cpu = ProcessCpuSeconds() - cpu;
  sqlite3_finalize(insert);
  sqlite3_close(db);
  if (count == 0) return {};
  return {static_cast<double>(count) / seconds, 1e6 * cpu / static_cast<double>(count)};
}

// The read endpoints, then the reference nginx.
void ReadFigures(int port, const Options& o, const fs::path& dir) {
  std::printf("reads: %d keep-alive connections, %.1f s each\n", o.connections, o.seconds);
  Figures region = Load(port, "GET", "/apps/tracking/", "", o);
  Print("GET apps/tracking/ (region check)", region);
  Figures sites = Load(port, "POST", "/api/site_info/list", json{{"app_id", 7}}.dump(), o);
  Print("POST api/site_info/list", sites);
  Figures messages = Load(port, "POST", "/api/message/list", json{{"app_id", 7}}.dump(), o);
  Print("POST api/message/list", messages);
  Figures user = Load(port, "POST", "/api/user/info", Body("bench-reader").dump(), o);
  Print("POST api/user/info", user);

  Figures cheapest = region;
  for (const Figures* f : {&sites, &messages, &user})
    if (f->rps > cheapest.rps) cheapest = *f;

  ReferenceNginx nginx(o.nginx, dir / "nginx",
                       R"({"country_code":"JP","state_name":"","city_name":"","postal_code":"","message":""})");
  if (nginx.Ready()) {
    Figures reference = Load(nginx.Port(), "GET", "/static.json", "", o);
    Print("nginx static file (reference)", reference);
    std::printf("  cheapest read: %.0f %% of nginx (floor 60 %%), p99 %.3f ms (ceiling 5 ms)\n",
                100.0 * cheapest.rps / reference.rps, cheapest.p99_ms);
  } else {
    std::printf(
        "  nginx reference: not available at %s (apt-get install nginx); cheapest read p99 %.3f ms "
        "(ceiling 5 ms)\n",
        o.nginx.c_str(), cheapest.p99_ms);
  }
}

// Credited completions, then bare SQLite on the same disk with the server stopped.
void WriteFigures(zorbel::server::Server& server, const Options& o, const fs::path& dir) {
  std::printf("writes: %d players, one keep-alive connection and one request at a time each\n", o.players);
  Rate completions = CompletionRate(server.Port(), o);
  server.Stop();
  // The server turns SQLite's allocation statistics off for the process;
  // the reference runs with SQLite's defaults, as a program of its own would.
  sqlite3_shutdown();
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1);
  sqlite3_initialize();
  Rate bare = BareSqliteRate(dir / "bare.db", o.seconds);
  std::printf("  credited mission completions      %9.0f /s   CPU %6.1f us each\n", completions.per_second,
              completions.cpu_us);
  std::printf("  bare WAL single-row transactions  %9.0f /s   CPU %6.1f us each\n", bare.per_second, bare.cpu_us);
  std::printf("  completions: %.0f %% of bare SQLite (floor 75 %%)\n",
              bare.per_second > 0 ? 100.0 * completions.per_second / bare.per_second : 0.0);
}

Options ParseArgs(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--seconds")) o.seconds = std::max(0.5, std::atof(argv[i + 1]));
    if (!std::strcmp(argv[i], "--connections")) o.connections = std::max(1, std::atoi(argv[i + 1]));
    if (!std::strcmp(argv[i], "--players")) o.players = std::max(1, std::atoi(argv[i + 1]));
    if (!std::strcmp(argv[i], "--nginx")) o.nginx = argv[i + 1];
    if (!std::strcmp(argv[i], "--backend")) o.postgres = !std::strcmp(argv[i + 1], "postgresql");
    if (!std::strcmp(argv[i], "--processes")) {
      o.processes.clear();
      for (const char* p = argv[i + 1]; *p;) {
        int n = std::atoi(p);
        if (n > 0) o.processes.push_back(std::min(n, 16));
        while (*p && *p != ',') ++p;
        if (*p == ',') ++p;
      }
      if (o.processes.empty()) o.processes = {1};
    }
    if (!std::strcmp(argv[i], "--only")) {
      o.reads = !std::strcmp(argv[i + 1], "reads");
      o.writes = !std::strcmp(argv[i + 1], "writes");
    }
  }
  return o;
}

#ifdef ZORBEL_BENCH_POSTGRESQL

// Bare PostgreSQL: `connections` clients, each committing one single-row
// INSERT per transaction (one statement in autocommit) for `seconds`.
double BarePgRate(const std::string& uri, int connections, double seconds) {
  {
    zorbel::server::Database db;
    std::string error;
    if (!db.Open(uri, &error)) return 0;
    db.ExecScript(
        "DROP TABLE IF EXISTS bare; "
        "CREATE TABLE bare (id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, v TEXT NOT NULL)");
  }
  std::atomic<long> count{0};
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < connections; ++i) {
    threads.emplace_back([&] {
      zorbel::server::Database db;
      std::string error;
      bool open = db.Open(uri, &error);
      ++ready;
      while (ready < connections) std::this_thread::yield();
      if (!open) return;
      long mine = 0;
      auto deadline =
          Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
      try {
        while (Clock::now() < deadline) {
          zorbel::server::Statement(db, "INSERT INTO bare (v) VALUES ('row')").Run();
          ++mine;
        }
      } catch (const zorbel::server::DatabaseError&) {
      }
      count += mine;
    });
  }
  for (auto& t : threads) t.join();
  return count / seconds;
}

// nginx with the shipped cluster configuration in front of `ports`.
class ClusterNginx {
 public:
  ClusterNginx(const std::string& binary, const fs::path& dir, const std::vector<int>& ports) {
    if (!fs::exists(binary)) return;
    fs::create_directories(dir);
    std::ifstream in(std::string(ZORBEL_SOURCE_DIR) + "/server/cluster/nginx.conf.in");
    std::string conf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string upstreams;
    for (int p : ports) upstreams += "    server 127.0.0.1:" + std::to_string(p) + " max_fails=1 fail_timeout=2s;\n";
    port_ = FreePort();
    auto replace = [&conf](const std::string& word, const std::string& by) {
      for (size_t at = conf.find(word); at != std::string::npos; at = conf.find(word, at + by.size()))
        conf.replace(at, word.size(), by);
    };
    replace("@UPSTREAMS@\n", upstreams);
    replace("@RUN@", dir.string());
    replace("@LISTEN@", "127.0.0.1:" + std::to_string(port_));
    replace("@WORKERS@", "4");
    std::ofstream(dir / "nginx.conf") << conf;
    pid_ = fork();
    if (pid_ == 0) {
      std::string file = (dir / "nginx.conf").string();
      std::string prefix = dir.string() + "/";
      std::string errors = (dir / "nginx-error.log").string();
      execl(binary.c_str(), binary.c_str(), "-p", prefix.c_str(), "-e", errors.c_str(), "-c", file.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    httplib::Client probe("127.0.0.1", port_);
    probe.set_connection_timeout(0, 100000);
    for (int i = 0; i < 200 && !ready_; ++i) {
      if (auto res = probe.Get("/apps/tracking/"); res && res->status == 200) ready_ = true;
      if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~ClusterNginx() {
    if (pid_ > 0) {
      kill(pid_, SIGQUIT);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Ready() const { return ready_; }
  int Port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  bool ready_ = false;
};

void PostgresFigures(const Options& o, const fs::path& dir) {
  std::string why = zorbel::testing::PgCluster::Unavailable();
  if (!why.empty()) {
    std::printf("server_bench: %s\n", why.c_str());
    return;
  }
  zorbel::testing::PgCluster cluster;
  std::string error;
  if (!cluster.Start(&error, /*durable=*/true)) {
    std::printf("server_bench: %s\n", error.c_str());
    return;
  }
  std::printf("zorbel-server processes on one PostgreSQL (fsync and synchronous_commit on), behind nginx\n");
  for (int n : o.processes) {
    cluster.Sql("DROP SCHEMA public CASCADE; CREATE SCHEMA public;");
    std::vector<std::unique_ptr<kit::testing::ChildProcess>> servers;
    std::vector<int> ports;
    const std::string ready = "zorbel-server listening on 127.0.0.1:";
    for (int i = 0; i < n; ++i) {
      servers.push_back(std::make_unique<kit::testing::ChildProcess>(
          std::vector<std::string>{ZORBEL_SERVER_EXE, "--listen", "127.0.0.1:0", "--db", cluster.Uri(), "--seed",
                                   (dir / "seed").string(), "--quiet"},
          "/dev/null"));
      auto line = servers.back()->ReadLine(30000);
      if (!line || !line->starts_with(ready)) {
        std::printf("server_bench: a server process did not start\n");
        return;
      }
      ports.push_back(std::stoi(line->substr(ready.size())));
    }
    ClusterNginx nginx(o.nginx, dir / ("nginx-" + std::to_string(n)), ports);
    if (!nginx.Ready()) {
      std::printf("server_bench: nginx (%s) did not start in front of the servers\n", o.nginx.c_str());
      return;
    }
    {
      httplib::Client setup("127.0.0.1", nginx.Port());
      setup.Post("/api/user/register", Body("bench-reader", {{"player_id", ""}}).dump(), "application/json");
    }
    std::printf("%d process%s behind nginx:\n", n, n == 1 ? "" : "es");
    if (o.reads) {
      Print("GET apps/tracking/ via nginx", Load(nginx.Port(), "GET", "/apps/tracking/", "", o));
      Print("POST api/user/info via nginx",
            Load(nginx.Port(), "POST", "/api/user/info", Body("bench-reader").dump(), o));
    }
    if (o.writes) {
      // The bare rate right before the completions: a disk's flush rate
      // moves within minutes.
      double bare_one = BarePgRate(cluster.Uri(), 1, o.seconds);
      double bare_many = BarePgRate(cluster.Uri(), o.players, o.seconds);
      std::printf("  bare single-row transactions, 1 connection      %9.0f /s\n", bare_one);
      std::printf("  bare single-row transactions, %3d connections    %9.0f /s\n", o.players, bare_many);
      // Transactions rolled back while the completions ran: runs lost to a
      // conflict (then run again; no completion here is refused).
      auto rollbacks = [&cluster] {
        std::string out;
        cluster.Sql("SELECT xact_rollback FROM pg_stat_database WHERE datname = current_database()", &out);
        return std::atol(out.c_str());
      };
      std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the statistics are sent every 500 ms
      long rolled_back = 0;
      double completions = CompletionRate(nginx.Port(), o, [&] { rolled_back = rollbacks(); }).per_second;
      std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the statistics are sent every 500 ms
      rolled_back = rollbacks() - rolled_back;
      std::printf("  credited mission completions      %9.0f /s   (%.0f %% of bare at %d connections, %.0f %% at 1)\n",
                  completions, bare_many > 0 ? 100.0 * completions / bare_many : 0.0, o.players,
                  bare_one > 0 ? 100.0 * completions / bare_one : 0.0);
      std::printf("  runs lost to conflicts            %9ld     (%.1f %% of the completions; run again)\n", rolled_back,
                  100.0 * static_cast<double>(rolled_back) / (o.players * AttemptsPerPlayer(o)));
    }
  }
  if (o.reads) {
    ReferenceNginx reference(o.nginx, dir / "nginx-static",
                             R"({"country_code":"JP","state_name":"","city_name":"","postal_code":"","message":""})");
    if (reference.Ready()) Print("nginx static file (reference)", Load(reference.Port(), "GET", "/static.json", "", o));
  }
}

#endif

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Options o = ParseArgs(argc, argv);
  fs::path dir = fs::temp_directory_path() / ("zorbel-server-bench-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "seed");
  std::ofstream(dir / "seed" / "pointservice.json") << BenchSeed().dump();
  std::ofstream(dir / "seed" / "region.json") << R"({"default":{"country_code":"JP"}})";
  std::ofstream(dir / "seed" / "housead.json") << R"({"ads":{}})";

  if (o.postgres) {
#ifdef ZORBEL_BENCH_POSTGRESQL
    PostgresFigures(o, dir);
#else
    std::printf("server_bench: --backend postgresql needs the build's test support (ZORBEL_BUILD_TESTS)\n");
#endif
    fs::remove_all(dir);
    return 0;
  }

  zorbel::server::ServerOptions options;
  options.port = 0;
  options.database_path = (dir / "points.db").string();
  options.seed_dir = (dir / "seed").string();
  options.log = [](const std::string&) {};  // as nginx below: no access log
  zorbel::server::Server server(options);
  std::string error;
  if (!server.Start(&error)) {
    std::fprintf(stderr, "server_bench: %s\n", error.c_str());
    return 1;
  }
  {
    httplib::Client setup("127.0.0.1", server.Port());
    setup.Post("/api/user/register", Body("bench-reader", {{"player_id", ""}}).dump(), "application/json");
  }

  std::printf("zorbel-server on loopback\n");
  if (o.reads) ReadFigures(server.Port(), o, dir);
  if (o.writes) {
    WriteFigures(server, o, dir);
  } else {
    server.Stop();
  }
  fs::remove_all(dir);
  return 0;
}
