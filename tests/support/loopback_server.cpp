/*
 * Registers one catch-all handler with the HTTP library and does its own routing behind it. Each
 * request that arrives there is converted, recorded and matched under one mutex, then answered by
 * the route's handler outside it. The constructor returns only once the server accepts
 * connections, and the destructor stops it and joins its thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <thread>

namespace kit::testing {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal is given no end for `b`.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The server library files the connection's addresses among the headers.
bool IsResponderEntry(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

std::string QueryOf(const std::string& target) {
  auto mark = target.find('?');
  // Only the first '?' splits: "/a?x=1?y" gives "x=1?y".
  return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

}  // namespace

std::string LoopbackServer::Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // The first match wins when a header is repeated; HeaderNames lists such a name once for each
    // time it came.
    if (SameName(key, name)) return value;
  }
  return {};
}

std::vector<std::string> LoopbackServer::Request::HeaderNames() const {
  std::vector<std::string> names;
  for (const auto& [key, value] : headers) {
    std::string name;
    for (char c : key) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct LoopbackServer::Impl {
  httplib::Server server;
  std::thread thread;
  std::atomic<bool> stopped{false};
  mutable std::mutex mutex;
  std::map<std::pair<std::string, std::string>, Handler> routes;
  std::vector<Request> received;

  void Serve(const httplib::Request& in, httplib::Response& out) {
    Request request{in.method, in.path, QueryOf(in.target), in.body, {}};
    for (const auto& [key, value] : in.headers) {
      if (!IsResponderEntry(key)) request.headers.emplace_back(key, value);
    }
    Handler handler;
    {
      // The request is recorded before its handler runs, so a test can see it in Received while
      // the handler still blocks. The handler is copied out and called after the lock is released:
      // a blocked one holds up no other request's routing, and it may itself call On or Received
      // without deadlock.
      std::lock_guard lock(mutex);
      received.push_back(request);
      auto it = routes.find({in.method, in.path});
      if (it != routes.end()) handler = it->second;
    }
    Reply reply = handler ? handler(request) : Reply{404, "not found", "text/plain", {}};
    out.status = reply.status;
    for (const auto& [key, value] : reply.headers) out.set_header(key, value);
    if (!reply.stream) {
      out.set_content(reply.body, reply.content_type.c_str());
      return;
    }
    // The library calls this after Serve has returned and `reply` is gone, so the lambda keeps its
    // own copy of the stream. When the stream returns false, whatever it left in `chunk` is not
    // sent. A failed write returns false, which ends the answer once the client has gone.
    out.set_chunked_content_provider(reply.content_type, [stream = reply.stream](size_t, httplib::DataSink& sink) {
      std::string chunk;
      if (!stream(chunk)) {
        sink.done();
        return true;
      }
      return sink.write(chunk.data(), chunk.size());
    });
  }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
  auto serve = [this](const httplib::Request& in, httplib::Response& out) { impl_->Serve(in, out); };
  // The pattern matches every path, so unknown ones still reach Serve to be recorded and given the
  // 404. A method with no handler here, such as OPTIONS, does not reach Serve.
  impl_->server.Get(".*", serve);
  impl_->server.Post(".*", serve);
  impl_->server.Put(".*", serve);
  impl_->server.Delete(".*", serve);
  impl_->server.Patch(".*", serve);
  // The packaged library is prebuilt, so CPPHTTPLIB_TCP_NODELAY has no
  // effect on it; without no-delay a reply on a reused connection waits about
  // 40 ms for the client's delayed ACK.
  impl_->server.set_tcp_nodelay(true);
  // Binding happens before the thread starts, so the port is known to Port and Url as soon as the
  // constructor returns.
  port_ = impl_->server.bind_to_any_port("127.0.0.1");
  impl_->thread = std::thread([this] {
    impl_->server.listen_after_bind();
    // Set when listening ends for whatever reason; without it the constructor would spin for ever
    // if the accept loop never came up.
    impl_->stopped = true;
  });
  // stop() is ignored until the accept loop runs, so wait for it here rather
  // than risk a destructor that never returns.
  while (!impl_->server.is_running() && !impl_->stopped) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  impl_->server.stop();
  // The join waits for handlers still running, so a test that blocks one must release it before
  // the server is destroyed.
  if (impl_->thread.joinable()) impl_->thread.join();
}

void LoopbackServer::On(const std::string& method, const std::string& path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  // A second call for the same pair replaces the handler; requests already being answered keep
  // their copy. Matching ignores the query, so `path` must not contain one.
  impl_->routes[{method, path}] = std::move(handler);
}

std::string LoopbackServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Received() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

int LoopbackServer::UnusedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  // sin_port is still 0, so the kernel picks a free port and getsockname reads it back. The socket
  // never listens, and closing it frees the port for others to take later. The result is 0 if
  // either call fails.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(fd);
  return port;
}

}  // namespace kit::testing
