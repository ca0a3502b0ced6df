#include "support/fault_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kit::testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTickMs = 50;                               // how often waits look at the stop flag
constexpr auto kRequestLimit = std::chrono::seconds(30);  // to read a request or an answer
constexpr auto kHoldLimit = std::chrono::seconds(120);    // a client that never gives up
// Both bounds apply to requests. The head's is tested before each read, and a read adds at most
// 16384 bytes, so the buffer may pass 64 KiB by one read before the request is given up.
constexpr std::size_t kMaxHead = 64 * 1024;
constexpr std::size_t kMaxBody = 16 * 1024 * 1024;

// The sizes are compared first because std::equal is given no end for `b`. The casts matter too:
// tolower is undefined for a negative char.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

struct Socket {
  int fd = -1;
  explicit Socket(int f = -1) : fd(f) {}
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
};

// Waits for `events` on `fd` in short ticks; false once `stop` is set or the deadline passes.
bool WaitFor(int fd, short events, const std::atomic<bool>& stop, Clock::time_point deadline) {
  while (!stop && Clock::now() < deadline) {
    pollfd p{fd, events, 0};
    int n = ::poll(&p, 1, kTickMs);
    // Also true when poll reports only an error or a hang-up; the recv that follows then returns
    // the reason.
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
  return false;
}

// Reads what is there (at least one byte); 0 at the peer's end, -1 on error, stop or time-out.
ssize_t ReadSome(int fd, std::string& into, const std::atomic<bool>& stop, Clock::time_point deadline) {
  if (!WaitFor(fd, POLLIN, stop, deadline)) return -1;
  char buffer[16384];
  ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
  if (n > 0) into.append(buffer, static_cast<std::size_t>(n));
  return n;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return, where SIGPIPE would
    // end the test process. A send may take only part: after 10 of 30 bytes, the next round sends
    // the other 20.
    ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// One message's head split into its first line and its header lines.
struct Head {
  std::string first_line;
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> Get(std::string_view name) const {
    for (const auto& [key, value] : headers)
      if (SameName(key, name)) return value;
    return std::nullopt;
  }
};

std::string Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return std::string(s);
}

// Expects the head without its closing blank line, so no CRLF follows the last line: find gives
// npos, substr takes the rest and `text` becomes empty, which ends the loop.
Head ParseHead(std::string_view text) {
  Head head;
  bool first = true;
  while (!text.empty()) {
    std::size_t end = text.find("\r\n");
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
    if (first) {
      head.first_line = std::string(line);
      first = false;
      continue;
    }
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    head.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  return head;
}

// The head again, without the hop-by-hop headers and with "Connection: close"
// (or "keep-alive"). Requests also lose Accept-Encoding, so that answers come
// as plain text (a corrupted body is then the server's text spoiled, not
// broken gzip).
std::string CloseAfter(const Head& head, bool keep_alive = false) {
  std::string out = head.first_line + "\r\n";
  for (const auto& [key, value] : head.headers) {
    if (SameName(key, "Connection") || SameName(key, "Keep-Alive") || SameName(key, "Proxy-Connection") ||
        SameName(key, "Accept-Encoding"))
      continue;
    out += key + ": " + value + "\r\n";
  }
  return out + (keep_alive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n");
}

// A whole request from the client: its head and its body (Content-Length only).
struct Message {
  Head head;
  std::string body;
};
std::optional<Message> ReadRequest(int fd, const std::atomic<bool>& stop) {
  const auto deadline = Clock::now() + kRequestLimit;
  std::string data;
  std::size_t head_end;
  while ((head_end = data.find("\r\n\r\n")) == std::string::npos) {
    if (data.size() > kMaxHead || ReadSome(fd, data, stop, deadline) <= 0) return std::nullopt;
  }
  // A read may bring the start of the body along with the head. With the blank line's 4 bytes
  // found at 100, what lies from 104 on is already body.
  Message message{ParseHead(std::string_view(data).substr(0, head_end)), data.substr(head_end + 4)};
  if (message.head.Get("Transfer-Encoding")) return std::nullopt;  // not sent by the clients under test
  std::size_t length = 0;
  if (auto value = message.head.Get("Content-Length")) length = std::strtoull(value->c_str(), nullptr, 10);
  if (length > kMaxBody) return std::nullopt;
  while (message.body.size() < length) {
    if (ReadSome(fd, message.body, stop, deadline) <= 0) return std::nullopt;
  }
  message.body.resize(length);
  return message;
}

// "/api/mission/complete" of "POST /api/mission/complete?x=1 HTTP/1.1".
std::string PathOf(const Head& head) {
  std::size_t start = head.first_line.find(' ');
  if (start == std::string::npos) return {};
  std::size_t end = head.first_line.find_first_of(" ?", start + 1);
  // In the example the first space is at 4 and the "?" at 26, so 26 - 4 - 1 = 21 characters are
  // taken from 5 on. With no second mark, the rest of the line is the path.
  return head.first_line.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

// The server's whole answer, read until it closes; nullopt when it cannot be reached.
std::optional<std::string> Exchange(int port, const Message& request, const std::atomic<bool>& stop) {
  Socket upstream(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (upstream.fd < 0 || ::connect(upstream.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    return std::nullopt;
  int one = 1;
  ::setsockopt(upstream.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  // The "Connection: close" that CloseAfter adds is what lets the loop below finish: the server's
  // closing is the only sign used for the end of the answer, whatever its Content-Length.
  if (!WriteAll(upstream.fd, CloseAfter(request.head) + request.body)) return std::nullopt;
  const auto deadline = Clock::now() + kRequestLimit;
  std::string answer;
  for (;;) {
    ssize_t n = ReadSome(upstream.fd, answer, stop, deadline);
    if (n == 0) break;
    if (n < 0) return std::nullopt;
  }
  return answer;
}

// Closes with a reset instead of an orderly end.
void Reset(int fd) {
  // With lingering on and a time of 0, the later close discards unsent data and sends a reset. The
  // closing itself is left to the caller's Socket.
  linger hard{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
}

}  // namespace

const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::None:
      return "none";
    case Fault::Refuse:
      return "refuse";
    case Fault::Hold:
      return "hold";
    case Fault::Drop:
      return "drop";
    case Fault::CutShort:
      return "cut_short";
    case Fault::Corrupt:
      return "corrupt";
    case Fault::Forge:
      return "forge";
  }
  return "?";
}

struct FaultProxy::Impl {
  struct Rule {
    Fault fault = Fault::None;
    int left = -1;
    std::shared_ptr<const ForgedAnswer> forged = nullptr;  // for Forge
  };
  struct Tally {
    int requests = 0, spoiled = 0, forwarded = 0, reused = 0;
  };

  Socket listener;
  int port = 0;
  std::atomic<int> upstream_port{0};
  std::atomic<bool> keep_alive{false};
  std::atomic<bool> stop{false};
  std::thread acceptor;
  mutable std::mutex mutex;
  std::map<std::string, Rule> rules;
  std::map<std::string, Tally> tallies;
  struct Connection {
    std::thread thread;
    // Shared by the vector's entry and the thread, because entries move when the vector grows or
    // is pruned and the thread needs a flag that stays put.
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Connection> connections;  // the acceptor's own

  // The fault for this request of `path`, counted; `reused` when it came on
  // a connection that had carried one before.
  Fault Take(const std::string& path, bool reused, std::shared_ptr<const ForgedAnswer>* forged = nullptr) {
    std::lock_guard lock(mutex);
    Tally& tally = tallies[path];
    ++tally.requests;
    if (reused) ++tally.reused;
    auto it = rules.find(path);
    if (it == rules.end()) return Fault::None;
    Fault fault = it->second.fault;
    if (forged) *forged = it->second.forged;
    if (it->second.left > 0 && --it->second.left == 0) rules.erase(it);
    if (fault != Fault::None) ++tally.spoiled;
    return fault;
  }

  // One client connection: one request, or in keep-alive mode as many as
  // the client sends on it while every answer goes out whole.
  void Serve(int fd) {
    Socket client(fd);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    for (int served = 0; ServeOne(fd, served > 0); ++served) {
    }
  }

  // True when the connection stays open for another request.
  bool ServeOne(int fd, bool reused) {
    std::optional<Message> request = ReadRequest(fd, stop);
    if (!request) return false;
    const std::string path = PathOf(request->head);
    std::shared_ptr<const ForgedAnswer> forged;
    const Fault fault = Take(path, reused, &forged);
    if (fault == Fault::Refuse) {
      Reset(fd);
      return false;
    }
    if (fault == Fault::Forge) {
      if (forged) SendForged(fd, *forged);
      return false;
    }
    std::optional<std::string> answer = Exchange(upstream_port, *request, stop);
    if (!answer) {
      Reset(fd);  // the server is down: the client sees what it would see without the proxy
      return false;
    }
    {
      std::lock_guard lock(mutex);
      ++tallies[path].forwarded;
    }
    std::size_t head_end = answer->find("\r\n\r\n");
    if (head_end == std::string::npos) {
      WriteAll(fd, *answer);
      return false;
    }
    const Head answer_head = ParseHead(std::string_view(*answer).substr(0, head_end));
    // Only an answer whose end the client can tell from its head leaves the
    // connection usable.
    const bool keep = keep_alive && (answer_head.Get("Content-Length") || answer_head.Get("Transfer-Encoding"));
    const std::string head = CloseAfter(answer_head, keep);
    std::string body = answer->substr(head_end + 4);
    switch (fault) {
      case Fault::Hold: {
        // Until the client closes its end (its time-out), then nothing.
        const auto deadline = Clock::now() + kHoldLimit;
        std::string ignored;
        while (ReadSome(fd, ignored, stop, deadline) > 0) ignored.clear();
        return false;
      }
      case Fault::Drop:
        return false;
      case Fault::CutShort:
        WriteAll(fd, head + body.substr(0, body.size() / 2));
        return false;
      case Fault::Corrupt:
        for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(body[i] ^ (i % 2 ? 0x5A : 0xA5));
        return WriteAll(fd, head + body) && keep;
      case Fault::None:
      case Fault::Refuse:
        return WriteAll(fd, head + body) && keep;
      case Fault::Forge:
        WriteAll(fd, head + body);
        return false;
    }
    return false;
  }

  void SendForged(int fd, const ForgedAnswer& answer) {
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Forged\r\n";
    for (const auto& [key, value] : answer.headers) head += key + ": " + value + "\r\n";
    if (!answer.endless) head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (!WriteAll(fd, head)) return;
    if (!answer.endless) {
      WriteAll(fd, answer.body);
      return;
    }
    // A client that stops reading must not keep this thread for ever.
    timeval second{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &second, sizeof second);
    const std::string chunk = answer.body.empty() ? std::string(64 * 1024, 'x') : answer.body;
    const auto deadline = Clock::now() + kHoldLimit;
    while (!stop && Clock::now() < deadline && WaitFor(fd, POLLOUT, stop, deadline) && WriteAll(fd, chunk)) {
    }
  }

  void Accept() {
    while (!stop) {
      pollfd p{listener.fd, POLLIN, 0};
      // The short time-out brings the loop back to `stop`; a blocking accept would hold up the
      // destructor until another client came.
      if (::poll(&p, 1, kTickMs) <= 0) continue;
      int fd = ::accept(listener.fd, nullptr, nullptr);
      if (fd < 0) continue;
      // Threads of finished connections are joined as new ones come.
      std::erase_if(connections, [](Connection& c) {
        if (!*c.done) return false;
        // Setting the flag is the thread's last act, so this hardly waits. It must happen before
        // the entry goes: a std::thread destroyed or overwritten while joinable terminates the
        // program.
        c.thread.join();
        return true;
      });
      auto done = std::make_shared<std::atomic<bool>>(false);
      connections.push_back({std::thread([this, fd, done] {
                               Serve(fd);
                               *done = true;
                             }),
                             done});
    }
    for (Connection& connection : connections) connection.thread.join();
  }
};

// Port 0 lets the kernel pick a free port, and getsockname then tells which; if a step fails,
// Port() stays 0. The acceptor starts last because it uses the listener at once. Clients that
// connect earlier wait in the backlog.
FaultProxy::FaultProxy(int upstream_port) : impl_(std::make_unique<Impl>()) {
  impl_->upstream_port = upstream_port;
  impl_->listener.fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (impl_->listener.fd >= 0 &&
      ::bind(impl_->listener.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::listen(impl_->listener.fd, 64) == 0 &&
      ::getsockname(impl_->listener.fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    impl_->port = ntohs(address.sin_port);
  }
  impl_->acceptor = std::thread([this] { impl_->Accept(); });
}

FaultProxy::~FaultProxy() {
  // Must precede the join, or Accept would never leave its loop.
  impl_->stop = true;
  impl_->acceptor.join();  // it joins the connections' threads
}

int FaultProxy::Port() const { return impl_->port; }

std::string FaultProxy::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

void FaultProxy::SetUpstream(int upstream_port) { impl_->upstream_port = upstream_port; }

void FaultProxy::SetKeepAlive(bool on) { impl_->keep_alive = on; }

// A new rule replaces the old one together with what was left of its count. Tallies are untouched,
// so they run on across faults.
void FaultProxy::Inject(const std::string& path, Fault fault, int times) {
  std::lock_guard lock(impl_->mutex);
  if (fault == Fault::None || times == 0) {
    impl_->rules.erase(path);
    return;
  }
  impl_->rules[path] = {fault, times};
}

void FaultProxy::Forge(const std::string& path, ForgedAnswer answer, int times) {
  std::lock_guard lock(impl_->mutex);
  if (times == 0) {
    impl_->rules.erase(path);
    return;
  }
  impl_->rules[path] = {Fault::Forge, times, std::make_shared<const ForgedAnswer>(std::move(answer))};
}

void FaultProxy::Clear(const std::string& path) { Inject(path, Fault::None); }

void FaultProxy::ClearAll() {
  std::lock_guard lock(impl_->mutex);
  impl_->rules.clear();
}

int FaultProxy::Requests(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->tallies.find(path);
  return it == impl_->tallies.end() ? 0 : it->second.requests;
}

int FaultProxy::Spoiled(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->tallies.find(path);
  return it == impl_->tallies.end() ? 0 : it->second.spoiled;
}

int FaultProxy::Reused(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->tallies.find(path);
  return it == impl_->tallies.end() ? 0 : it->second.reused;
}

// Grows only once the server's whole answer has been read, so a request whose exchange failed
// shows in Requests() and not here.
int FaultProxy::Forwarded(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->tallies.find(path);
  return it == impl_->tallies.end() ? 0 : it->second.forwarded;
}

}  // namespace kit::testing
