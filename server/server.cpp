#include "server/server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <iostream>
#include <mutex>
#include <thread>

#include <sys/resource.h>
#include <sys/socket.h>

#include "server/checkpointer.h"
#include "server/data_host.h"
#include "server/database.h"
#include "server/guarded_http_server.h"
#include "server/house_ads.h"
#include "server/point_service.h"
#include "server/read_connections.h"
#include "server/region_check.h"
#include "server/remote_config.h"
#include "server/request_body.h"
#include "server/schema/schema_migrations.h"
#include "server/seed_loader.h"
#include "server/service_clock.h"
#include "server/write_batch.h"

namespace zorbel::server {

namespace {

// The kernel may cap this at its own system-wide maximum.
constexpr int kListenBacklog = 1024;

// What a handler learnt about its request, for the log line written after it.
// httplib runs a request's handler and its logger on the same worker thread.
struct RequestNote {
  std::string detail;
};
// Each worker serves many requests in turn, so LogRequest must empty the note or it would show up
// on a later request's line.
thread_local RequestNote t_note;

std::string HttpDate(std::int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  // The reentrant form is needed because handlers run on several threads; plain gmtime shares one
  // static buffer.
  gmtime_r(&t, &parts);
  char text[64];
  // For 0 this gives "Thu, 01 Jan 1970 00:00:00 GMT". Day and month names follow the process
  // locale, which is the C locale unless a program changes it.
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
  return text;
}

const char* StatusText(int status) {
  switch (status) {
    case 400:
      return "bad request";
    case 404:
      return "not found";
    case 405:
      return "method not allowed";
    case 413:
      return "body too large";
    default:
      return "request failed";
  }
}

GuardedHttpServer::Limits HttpLimits(const ServerOptions& options) {
  GuardedHttpServer::Limits limits;
  limits.request_deadline = options.request_deadline;
  limits.idle_timeout = options.keep_alive_idle;
  limits.framing.max_body_bytes = RequestBody::kMaxBodyBytes;
  // A worker stays with its request while the request waits for its batch's
  // commit, and for a moment after the answer for the connection's next one.
  // With a worker per core, the requests that came meanwhile wait in the
  // reception instead of joining the batch, and every commit serves a
  // request or two. Waiting workers cost a stack each and no CPU.
  limits.workers = std::max<std::size_t>(limits.workers, 4 * std::max(1u, std::thread::hardware_concurrency()));
  // Half the open files at most, so that the database and new connections
  // still find descriptors.
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
    limits.max_connections = std::min<std::size_t>(limits.max_connections, std::max<rlim_t>(16, files.rlim_cur / 2));
  }
  return limits;
}

void Send(httplib::Response& res, const StaticReply& reply) {
  res.status = reply.status;
  // These answers may change between requests, so clients are told not to keep them.
  res.set_header("Cache-Control", "no-store");
  res.set_content(reply.body, reply.content_type.c_str());
}

}  // namespace

// Members are built in the order they are declared, and some need earlier ones: service takes db,
// writes, readers and clock, and http reads options. Moving a member above what it is given would
// pass on an object that is not yet constructed.
struct Server::Impl {
  explicit Impl(ServerOptions o)
      : options(std::move(o)), clock(options.now, static_cast<std::int64_t>(options.clock_offset_hours) * 3600) {}

  void Log(const std::string& line) const {
    // A callback from the options runs without a lock and can be called from several worker
    // threads, so it must do its own locking. The mutex below is static and so shared by all
    // servers in the process, which keeps their lines on stderr whole.
    if (options.log) {
      options.log(line);
    } else {
      static std::mutex stderr_lock;
      std::lock_guard<std::mutex> guard(stderr_lock);
      std::cerr << line << std::endl;
    }
  }

  bool Prepare(std::string* error);
  bool Listen(std::string* error);
  void Route();
  void ServeApi(const httplib::Request& req, httplib::Response& res);
  void LogRequest(const httplib::Request& req, const httplib::Response& res);

  ServerOptions options;
  ServiceClock clock;
  Database db;
  WriteBatch writes{db};
  ReadConnections readers;
  Checkpointer checkpointer;
  PointService service{db, writes, readers, clock};
  DataHost data_host{""};
  RegionCheck region;
  RemoteConfig remote_config;
  HouseAds house_ads;
  GuardedHttpServer http{HttpLimits(options), [this](const std::string& line) { Log(line); }};
  std::thread thread;
  int port = 0;
  bool running = false;
  std::atomic<bool> listen_ended{false};
};

bool Server::Impl::Prepare(std::string* error) {
  if (options.database_path.empty()) {
    if (error) *error = "no database file or PostgreSQL URI given";
    return false;
  }
  if (!db.Open(options.database_path, error)) return false;
  if (!SchemaMigrations::Apply(db, error)) return false;
  if (!SeedLoader::SeedIfEmpty(db, options.seed_dir, error)) return false;
  readers.SetPath(options.database_path);
  if (db.IsPostgres()) {
    readers.SetLimit(static_cast<std::size_t>(
        options.database_connections > 0 ? options.database_connections : ServerOptions::kDefaultDatabaseConnections));
  }
  // PostgreSQL checkpoints by itself, beside every connection.
  if (!db.IsPostgres() && !checkpointer.Start(db, options.database_path, error)) return false;
  if (!region.Load(options.seed_dir, options.country_code, error)) return false;
  if (!remote_config.Load(options.seed_dir, error)) return false;
  data_host = DataHost(options.seed_dir + "/datahost");
  return true;
}

bool Server::Impl::Listen(std::string* error) {
  if (options.port < 0 || options.port > 65535) {
    if (error) *error = "port out of range: " + std::to_string(options.port);
    return false;
  }
  // The library listens with a backlog of 5, too short for a burst of
  // clients connecting at once (they would wait for SYN retries or lose the
  // connection). Remember the socket it binds and widen the queue after.
  int bound_socket = -1;
  http.set_socket_options([&bound_socket](socket_t sock) {
    httplib::default_socket_options(sock);
    bound_socket = sock;
  });
  // Port 0 asks the system for a free port, and the one it chose is kept in port.
  if (options.port == 0) {
    port = http.bind_to_any_port(options.host);
  } else if (http.bind_to_port(options.host, options.port)) {
    port = options.port;
  } else {
    port = -1;
  }
  if (port <= 0) {
    if (error) *error = "cannot listen on " + options.host + ":" + std::to_string(options.port);
    return false;
  }
  // Calling listen again on a socket that already listens just changes its queue length.
  if (bound_socket >= 0) ::listen(bound_socket, kListenBacklog);
  std::string base =
      options.public_url.empty() ? "http://" + options.host + ":" + std::to_string(port) + "/" : options.public_url;
  if (base.back() != '/') base += '/';
  // The ads come last because their base address may contain the port, which is known only after
  // binding.
  return house_ads.Load(options.seed_dir, base, error);
}

void Server::Impl::ServeApi(const httplib::Request& req, httplib::Response& res) {
  // Drops the leading slash: "/api/user/info" is passed on as "api/user/info".
  std::string path = req.path.substr(1);
  ServiceReply reply = service.Answer(path, req.body);
  if (!reply.found) {
    Send(res, StaticReply::NotFound("no such endpoint"));
    return;
  }
  // A database failure is worth a retry by the client: HTTP 503, which the
  // client reports as a request error it can re-send.
  res.status = reply.answer.error == ApiError::kInternalError ? 503 : 200;
  res.set_content(service.Envelope(path, reply.answer), "application/json");
  // Records the error code and the caller for the log, but not the request body.
  t_note.detail = "error_code=" + std::to_string(static_cast<int>(reply.answer.error)) + " caller=" + reply.caller;
  if (!reply.answer.message.empty()) t_note.detail += " (" + reply.answer.message + ")";
}

// Registers everything before the server listens. The library tries the patterns of a method in
// the order they were added and takes the first match, so the order of the Get calls matters.
void Server::Impl::Route() {
  // Small JSON answers: send them at once instead of waiting on Nagle.
  http.set_tcp_nodelay(true);
  http.set_payload_max_length(RequestBody::kMaxBodyBytes);
  // Two lengths leave the body's end in doubt: refused, never settled by
  // picking one (the reception closes the connection after this answer).
  http.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
    if (req.get_header_value_count("Content-Length") <= 1) return httplib::Server::HandlerResponse::Unhandled;
    Send(res, StaticReply::BadRequest("more than one Content-Length"));
    return httplib::Server::HandlerResponse::Handled;
  });
  http.Post(R"(/api/[a-z_]+/[a-z_]+)",
            [this](const httplib::Request& req, httplib::Response& res) { ServeApi(req, res); });
  // An absent debug_area arrives as an empty string.
  auto region_check = [this](const httplib::Request& req, httplib::Response& res) {
    Send(res, region.Get(req.get_param_value("debug_area")));
  };
  http.Get("/apps/tracking/", region_check);
  http.Get("/apps/tracking", region_check);
  auto remote = [this](const httplib::Request& req, httplib::Response& res) {
    // Only these three parameters are passed on, and one that is absent stays out of the map
    // instead of being an empty entry.
    std::map<std::string, std::string> query;
    for (const char* key : {"device", "config_name", "dev_config_name"})
      if (req.has_param(key)) query[key] = req.get_param_value(key);
    Send(res, remote_config.Get(query));
  };
  http.Get("/apps/remote_config/", remote);
  http.Get("/apps/remote_config", remote);
  auto house_ad = [this](const httplib::Request& req, httplib::Response& res) {
    Send(res, house_ads.Ad(req.get_param_value("func_id"), req.get_param_value("interstitial_registration_id")));
  };
  http.Get("/housead/", house_ad);
  http.Get("/housead", house_ad);
  http.Get(R"(/housead/images/([A-Za-z0-9_.\-]+))", [this](const httplib::Request& req, httplib::Response& res) {
    Send(res, house_ads.Image(req.matches[1].str()));
  });
  // This broad pattern also matches "/apps/tracking" and "/apps/remote_config", so it has to come
  // after those routes.
  http.Get(R"(/[A-Za-z0-9]+/[A-Za-z0-9_.\-]+)", [this](const httplib::Request& req, httplib::Response& res) {
    // Uses the same clock object as the point service, so both tell the same time.
    res.set_header("Date", HttpDate(clock.Now()));
    Send(res, data_host.Get(req.path));
  });
  http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // An answer that already has a body, such as the 503 from ServeApi, keeps it. Only bare
    // library errors get this text; an unknown path yields {"error":"not found"}.
    if (!res.body.empty()) return;
    res.set_content(std::string("{\"error\":\"") + StatusText(res.status) + "\"}", "application/json");
  });
  http.set_exception_handler([this](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    Log("zorbel-server: a handler failed unexpectedly");
    // The client still gets JSON with an error_code, under the same status that ServeApi uses for
    // an internal error.
    res.status = 503;
    res.set_content("{\"error_code\":90,\"data\":{}}", "application/json");
  });
  http.set_logger([this](const httplib::Request& req, const httplib::Response& res) { LogRequest(req, res); });
}

void Server::Impl::LogRequest(const httplib::Request& req, const httplib::Response& res) {
  // Only the path: queries and bodies may carry tokens, secrets or codes.
  std::string line = req.method + " " + req.path + " " + std::to_string(res.status);
  if (!t_note.detail.empty()) line += " " + t_note.detail;
  t_note.detail.clear();
  Log(line);
}

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// A std::thread destroyed while joinable ends the process, so the listener must be stopped and
// joined first.
Server::~Server() { Stop(); }

// Starting a running server does nothing and succeeds. The running flag is a plain bool, so Start
// and Stop must not be called at the same time from different threads.
bool Server::Start(std::string* error) {
  if (impl_->running) return true;
  std::string message;
  // The comma operator runs Route, which returns nothing, between the two checks: only after
  // Prepare succeeded and before the port is bound.
  if (!impl_->Prepare(&message) || (impl_->Route(), !impl_->Listen(&message))) {
    impl_->checkpointer.Stop();
    impl_->db.Close();
    if (error) *error = message;
    return false;
  }
  if (!impl_->http.StartReception(&message)) {
    impl_->checkpointer.Stop();
    impl_->db.Close();
    if (error) *error = message;
    return false;
  }
  impl_->running = true;
  // Must be reset before the thread exists, or it could wipe out the thread's own true and leave
  // the loop below waiting.
  impl_->listen_ended = false;
  impl_->thread = std::thread([this] {
    impl_->http.listen_after_bind();
    // Lets Start stop waiting when the listener returns without ever being seen running.
    impl_->listen_ended = true;
  });
  // Return only once the accept loop runs: a Stop before that would be
  // ignored by the listener and leave the join waiting for ever.
  while (!impl_->http.is_running() && !impl_->listen_ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

// Goes from the outside in: the accept loop ends and its thread is joined, then the reception
// stops, and the checkpointer and read connections go before the database closes. A second call
// returns at once.
void Server::Stop() {
  if (!impl_->running) return;
  impl_->http.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_->http.StopReception();
  impl_->checkpointer.Stop();
  impl_->readers.Close();
  impl_->db.Close();
  impl_->running = false;
}

// Holds the port really bound, also when the options asked for 0; it is 0 before the first Start
// and -1 after a failed bind.
int Server::Port() const { return impl_->port; }

// Built from the host and the bound port; public_url affects only the base address given to the
// house ads.
std::string Server::BaseUrl() const {
  return "http://" + impl_->options.host + ":" + std::to_string(impl_->port) + "/";
}

}  // namespace zorbel::server
