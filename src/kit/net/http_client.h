#pragma once
// HTTP(S) on the curl multi interface, driven from the main thread.
//
// No worker threads: Send() only queues a transfer, Poll() (once per frame)
// moves every transfer forward, collects the finished ones and only then runs
// their callbacks, on the caller's thread. A callback may Send() or Cancel()
// freely. Time-outs are milliseconds of wall-clock time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kit {

// ProtocolError: a reply arrived but its status was >= 400.
enum class HttpResult { Success, ConnectionError, ProtocolError };

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"; other verbs are sent as given
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // sent for any method when not empty, always for POST
  // True: only `headers` go out, with what HTTP framing needs (Host,
  // Content-Length): no "Accept: */*", no offer of compressed answers
  // (Accept-Encoding) and no default Content-Type. For peers that expect an
  // exact header set. False: those defaults are added, and a compressed
  // answer is unpacked before it reaches the callback.
  bool exact_headers = false;
  // What the answer is for ("point_service", "house_ad_image"...): chooses
  // its size limit in HttpSettings::answer_limits. Empty or unknown: the
  // default limit.
  std::string kind = {};
  // Whether sending the request twice does no harm. libcurl, when a kept-alive
  // connection turns out to have died before any byte of the answer came,
  // sends the request again on a new connection by itself; the server may
  // well have acted on the first one. A request that may not be repeated is
  // therefore sent on a connection of its own, never a reused one, so it
  // leaves at most once per Send. Unset: GET, HEAD, PUT, DELETE and OPTIONS
  // may be repeated, other methods (POST) may not.
  std::optional<bool> repeatable = std::nullopt;

  bool Repeatable() const;
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  long status = 0;   // 0 when no reply arrived
  std::string body;  // kept for protocol errors too
  // Empty on Success; curl's text for a connection error; the status line
  // ("HTTP/1.1 404 Not Found") for a protocol error.
  std::string error;
  std::vector<std::pair<std::string, std::string>> headers;  // in arrival order

  // The first header of that name, compared without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
  bool Ok() const { return result == HttpResult::Success; }
};

// The largest answer a request takes, in bytes of its body: as it comes
// over the wire (compressed, when the server packed it) and once unpacked.
// An answer that would pass either (a Content-Length over the limit, or the
// bytes as they arrive) is cut off there and fails as a connection error
// whose text names the limit, with one warning line; its bytes never pile up.
// 0: no limit.
struct HttpAnswerLimit {
  std::size_t wire_bytes = 4u << 20;
  std::size_t body_bytes = 4u << 20;
};

struct HttpSettings {
  long connect_timeout_ms = 10000;
  long total_timeout_ms = 30000;  // whole transfer, connect included
  bool verify_tls = true;         // peer certificate and host name
  // For requests whose kind has no entry in `answer_limits`.
  HttpAnswerLimit answer_limit = {};
  std::map<std::string, HttpAnswerLimit, std::less<>> answer_limits = {};

  const HttpAnswerLimit& LimitFor(std::string_view kind) const;
};

using HttpRequestId = std::uint64_t;  // never 0 for a real request
using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient;

// Stands between the callers of a client and the network: a recording that
// keeps every answer, or a replay that gives recorded answers back instead
// of sending anything (kit/replay). A hook sends through the client's
// *Direct calls when it wants the network.
class HttpExchangeHook {
 public:
  virtual ~HttpExchangeHook() = default;
  virtual HttpRequestId Send(HttpClient& client, HttpRequest request, HttpCallback done) = 0;
  virtual void Cancel(HttpClient& client, HttpRequestId id) = 0;
  virtual void Poll(HttpClient& client) = 0;
  virtual std::size_t Pending(const HttpClient& client) const = 0;
};

class HttpClient {
 public:
  using Callback = HttpCallback;

  explicit HttpClient(HttpSettings settings = {});
  // Aborts every transfer still running; their callbacks never run.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues a request. `done` runs exactly once from a later Poll(), unless the
  // request is cancelled or the client destroyed first. Never calls back from
  // inside Send, not even for a malformed URL.
  HttpRequestId Send(HttpRequest request, Callback done) {
    return hook_ ? hook_->Send(*this, std::move(request), std::move(done))
                 : SendDirect(std::move(request), std::move(done));
  }
  // Drops a request; its callback never runs. Unknown ids are ignored.
  void Cancel(HttpRequestId id) { hook_ ? hook_->Cancel(*this, id) : CancelDirect(id); }
  // Call once per frame. Runs the callbacks of transfers that finished.
  void Poll() { hook_ ? hook_->Poll(*this) : PollDirect(); }
  // Blocks for at most max_ms milliseconds until a transfer has something to
  // do. For command-line tools and tests that have no frame loop; the game
  // never calls it. Returns at once when nothing is pending.
  void Wait(long max_ms);
  // Requests sent and not yet called back or cancelled.
  std::size_t Pending() const { return hook_ ? hook_->Pending(*this) : PendingDirect(); }
  // Applies to requests sent afterwards.
  void SetSettings(HttpSettings settings);
  const HttpSettings& Settings() const { return settings_; }

  // The process-wide client that the frame loop polls. Lives for the run.
  static HttpClient& Default();

  // Every call above goes through `hook` from now on (nullptr: none). The
  // hook outlives its use; set it before the first Send.
  void SetHook(HttpExchangeHook* hook) { hook_ = hook; }
  // The network itself, whatever the hook.
  HttpRequestId SendDirect(HttpRequest request, Callback done);
  void CancelDirect(HttpRequestId id);
  void PollDirect();
  std::size_t PendingDirect() const;

 private:
  HttpExchangeHook* hook_ = nullptr;
  struct Impl;
  HttpSettings settings_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kit
