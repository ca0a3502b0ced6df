#pragma once
// An HTTP responder on 127.0.0.1 with an ephemeral port, for tests.
//
// It serves from its own threads from construction until destruction.
// Routes are exact (method, path) pairs and may be added at any time;
// anything else gets 404 "not found". Every request is recorded.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kit::testing {

class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string query;  // raw text after '?', empty when none
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // as they arrived
    std::string Header(std::string_view name) const;           // "" when absent; case-insensitive
    std::vector<std::string> HeaderNames() const;              // lower case, sorted
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::string content_type = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    // When set, the body is sent chunked, without a length, from what this
    // gives call by call (into `chunk`) until it returns false or the client
    // goes: an answer that never ends.
    std::function<bool(std::string& chunk)> stream = {};
  };
  // Runs on a server thread; it may block (for example on a latch the test
  // releases) to keep a request in flight.
  using Handler = std::function<Reply(const Request&)>;

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void On(const std::string& method, const std::string& path, Handler handler);
  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(std::string_view path = "") const;
  std::vector<Request> Received() const;

  // A loopback port that nothing listens on at the moment of the call.
  static int UnusedPort();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace kit::testing
