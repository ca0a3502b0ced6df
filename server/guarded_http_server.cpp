#include "server/guarded_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace zorbel::server {

namespace {

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kTimedOut = "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view kBadRequestHead =
    "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Type: text/plain\r\nContent-Length: ";

// The library's accept loop hands each socket on through its task queue; this
// one runs the hand-over at once on the accepting thread, which only files the
// socket with the reception.
class InlineQueue : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override {}
};

// Sends what fits now without waiting; true when all of it went.
bool SendNow(int fd, std::string_view bytes) {
  ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  return sent == static_cast<ssize_t>(bytes.size());
}

void Close(int fd) {
  // Read what is left first: closing with unread bytes would reset the
  // connection and could discard an answer the client has not read yet.
  char scrap[4096];
  for (int i = 0; i < 16 && ::recv(fd, scrap, sizeof scrap, MSG_DONTWAIT) > 0; ++i) {
  }
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);
}

void AddressOf(const sockaddr_storage& addr, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = "";
  if (addr.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(addr);
    ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (addr.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(addr);
    ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

// One received request to the library: reads come from the bytes the
// reception gathered (and end there), writes go to the socket within a
// deadline.
class ReceivedStream : public httplib::Stream {
 public:
  ReceivedStream(int fd, std::string_view request, bool continue_sent,
                 std::chrono::steady_clock::time_point write_deadline)
      : fd_(fd), request_(request), swallow_continue_(continue_sent), deadline_(write_deadline) {}

  bool is_readable() const override { return read_ < request_.size(); }
  bool is_writable() const override { return !failed_; }

  ssize_t read(char* ptr, size_t size) override {
    size_t n = std::min(size, request_.size() - read_);
    std::memcpy(ptr, request_.data() + read_, n);
    read_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    // The reception already asked for the body; the library's own
    // "100 Continue" would come a second time.
    if (swallow_continue_) {
      swallow_continue_ = false;
      if (std::string_view(ptr, size) == kContinue) return static_cast<ssize_t>(size);
    }
    size_t sent = 0;
    while (sent < size && !failed_) {
      ssize_t n = ::send(fd_, ptr + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        sent += static_cast<size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
        pollfd p{fd_, POLLOUT, 0};
        if (left.count() <= 0 || (::poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)) {
          failed_ = true;
        }
      } else {
        failed_ = true;
      }
    }
    return failed_ ? -1 : static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) AddressOf(addr, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) AddressOf(addr, ip, port);
  }
  socket_t socket() const override { return fd_; }

  bool Failed() const { return failed_; }

 private:
  int fd_;
  std::string_view request_;
  size_t read_ = 0;
  bool swallow_continue_;
  bool failed_ = false;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace

struct GuardedHttpServer::Connection {
  int fd = -1;
  std::string buffer;  // received, not yet answered
  Clock::time_point deadline;
  bool request_started = false;  // bytes of the next request are here
  bool continue_sent = false;
  bool peer_closed = false;
  std::size_t requests_left = 0;
  RequestFraming framing;
};

GuardedHttpServer::GuardedHttpServer(Limits limits, std::function<void(const std::string&)> log)
    : limits_(limits), log_(std::move(log)) {
  new_task_queue = [] { return new InlineQueue; };
  set_keep_alive_timeout(static_cast<time_t>(limits_.idle_timeout.count()));
  set_keep_alive_max_count(limits_.requests_per_connection);
}

GuardedHttpServer::~GuardedHttpServer() { StopReception(); }

bool GuardedHttpServer::StartReception(std::string* error) {
  epoll_fd_ = ::epoll_create1(EPOLL_CLOEXEC);
  wake_fd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  epoll_event wake{};
  wake.events = EPOLLIN;
  wake.data.fd = wake_fd_;
  if (epoll_fd_ < 0 || wake_fd_ < 0 || ::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, wake_fd_, &wake) != 0) {
    if (error) *error = std::string("cannot start the connection reception: ") + std::strerror(errno);
    if (epoll_fd_ >= 0) ::close(epoll_fd_);
    if (wake_fd_ >= 0) ::close(wake_fd_);
    epoll_fd_ = wake_fd_ = -1;
    return false;
  }
  stopping_ = false;
  reception_ = std::thread([this] { ReceptionLoop(); });
  for (std::size_t i = 0; i < std::max<std::size_t>(1, limits_.workers); ++i) {
    workers_.emplace_back([this] { WorkerLoop(); });
  }
  return true;
}

void GuardedHttpServer::StopReception() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (epoll_fd_ < 0) return;
    stopping_ = true;
  }
  Wake();
  work_ready_.notify_all();
  if (reception_.joinable()) reception_.join();
  for (auto& worker : workers_) worker.join();
  workers_.clear();
  std::lock_guard<std::mutex> guard(lock_);
  for (int fd : accepted_) Close(fd);
  accepted_.clear();
  for (auto& c : returned_) Close(c->fd);
  returned_.clear();
  ::close(epoll_fd_);
  ::close(wake_fd_);
  epoll_fd_ = wake_fd_ = -1;
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (stopping_ || epoll_fd_ < 0) {
      Close(sock);
      return false;
    }
    accepted_.push_back(sock);
  }
  Wake();
  return true;
}

void GuardedHttpServer::Wake() {
  std::uint64_t one = 1;
  if (wake_fd_ >= 0) {
    [[maybe_unused]] auto n = ::write(wake_fd_, &one, sizeof one);
  }
}

void GuardedHttpServer::ReceptionLoop() {
  std::vector<epoll_event> events(64);
  while (true) {
    int timeout_ms = -1;
    Clock::time_point now = Clock::now();
    for (const auto& [fd, c] : waiting_) {
      auto wait = std::chrono::ceil<std::chrono::milliseconds>(c->deadline - now).count();
      wait = std::max<decltype(wait)>(wait, 0);
      if (timeout_ms < 0 || wait < timeout_ms) timeout_ms = static_cast<int>(wait);
    }
    int n = ::epoll_wait(epoll_fd_, events.data(), static_cast<int>(events.size()), timeout_ms);
    now = Clock::now();
    // Drain the wake-up before looking at the stop flag: a stop that wrote
    // its wake-up before this read set the flag before it, so the check
    // below sees it; one that writes after it wakes the next wait.
    for (int i = 0; i < n; ++i) {
      if (events[i].data.fd != wake_fd_) continue;
      std::uint64_t count = 0;
      [[maybe_unused]] auto got = ::read(wake_fd_, &count, sizeof count);
    }
    std::vector<int> accepted;
    std::vector<std::unique_ptr<Connection>> returned;
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (stopping_) break;
      accepted.swap(accepted_);
      returned.swap(returned_);
    }
    for (int i = 0; i < n; ++i) {
      int fd = events[i].data.fd;
      if (fd == wake_fd_) {
        continue;
      }
      auto it = waiting_.find(fd);
      if (it != waiting_.end()) Receive(*it->second, now);
    }
    for (int fd : accepted) Admit(fd, now);
    for (auto& c : returned) Welcome(std::move(c), now);
    Expire(now);
  }
  for (auto& [fd, c] : waiting_) Close(fd);
  waiting_.clear();
}

void GuardedHttpServer::Admit(int fd, Clock::time_point now) {
  int flags = ::fcntl(fd, F_GETFL, 0);
  ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  if (waiting_.size() >= limits_.max_connections) {
    // Push out a request still short of its end before an idle connection:
    // a client between requests is a keep-alive client about to send its
    // next one, while the request that started longest ago is the one most
    // likely held open on purpose. Among each kind, the nearest deadline.
    auto oldest = std::min_element(waiting_.begin(), waiting_.end(), [](const auto& a, const auto& b) {
      return std::make_pair(!a.second->request_started, a.second->deadline) <
             std::make_pair(!b.second->request_started, b.second->deadline);
    });
    if (oldest != waiting_.end()) Forget(oldest->first);
  }
  auto c = std::make_unique<Connection>();
  c->fd = fd;
  c->requests_left = keep_alive_max_count_;
  c->deadline = now + limits_.idle_timeout;
  epoll_event event{};
  event.events = EPOLLIN | EPOLLRDHUP;
  event.data.fd = fd;
  if (::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, fd, &event) != 0) {
    Close(fd);
    return;
  }
  waiting_.emplace(fd, std::move(c));
}

void GuardedHttpServer::Welcome(std::unique_ptr<Connection> c, Clock::time_point now) {
  // Back from a worker: bytes of a following request may be here already.
  c->request_started = !c->buffer.empty();
  c->continue_sent = false;
  c->deadline = c->request_started ? now + limits_.request_deadline : now + limits_.idle_timeout;
  if (!c->buffer.empty() && Examine(*c)) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      ready_.push_back(std::move(c));
    }
    work_ready_.notify_one();
    return;
  }
  int fd = c->fd;
  epoll_event event{};
  event.events = EPOLLIN | EPOLLRDHUP;
  event.data.fd = fd;
  if (c->peer_closed || ::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, fd, &event) != 0) {
    Close(fd);
    return;
  }
  waiting_.emplace(fd, std::move(c));
}

void GuardedHttpServer::Receive(Connection& c, Clock::time_point now) {
  const std::size_t cap = limits_.framing.max_head_bytes + 2 * limits_.framing.max_body_bytes + 2048;
  char chunk[16 * 1024];
  while (c.buffer.size() <= cap && !c.peer_closed) {
    ssize_t got = ::recv(c.fd, chunk, sizeof chunk, 0);
    if (got > 0) {
      if (!c.request_started) {
        c.request_started = true;
        c.deadline = now + limits_.request_deadline;
      }
      c.buffer.append(chunk, static_cast<std::size_t>(got));
    } else if (got == 0) {
      c.peer_closed = true;
    } else if (errno == EINTR) {
      continue;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      break;
    } else {
      Forget(c.fd);
      return;
    }
  }
  if (c.buffer.empty() && c.peer_closed) {
    Forget(c.fd);
    return;
  }
  if (!Examine(c)) {
    if (c.peer_closed) Forget(c.fd);  // nothing more can come
    return;
  }
  int fd = c.fd;
  ::epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, fd, nullptr);
  auto it = waiting_.find(fd);
  std::unique_ptr<Connection> owned = std::move(it->second);
  waiting_.erase(it);
  {
    std::lock_guard<std::mutex> guard(lock_);
    ready_.push_back(std::move(owned));
  }
  work_ready_.notify_one();
}

bool GuardedHttpServer::Examine(Connection& c) {
  c.framing = RequestFraming::Inspect(c.buffer, c.peer_closed, limits_.framing);
  if (c.framing.state == RequestFraming::State::kReady) return true;
  if (c.framing.expects_continue && !c.continue_sent) {
    c.continue_sent = true;
    if (!SendNow(c.fd, kContinue)) c.peer_closed = true;  // cannot go on; dropped by the caller
  }
  return false;
}

void GuardedHttpServer::Expire(Clock::time_point now) {
  std::vector<int> expired;
  for (const auto& [fd, c] : waiting_) {
    if (c->deadline <= now) expired.push_back(fd);
  }
  for (int fd : expired) {
    if (waiting_[fd]->request_started) {
      SendNow(fd, kTimedOut);
      if (log_) {
        log_("zorbel-server: a request was not whole within " + std::to_string(limits_.request_deadline.count()) +
             " ms; its connection is closed (408)");
      }
    }
    Forget(fd);
  }
}

void GuardedHttpServer::Refuse(httplib::Stream& stream, std::string_view why) {
  const std::string body = "Bad Request: " + std::string(why) + "\n";
  const std::string answer = std::string(kBadRequestHead) + std::to_string(body.size()) + "\r\n\r\n" + body;
  stream.write(answer.data(), answer.size());
  if (log_) log_("zorbel-server: a request was refused (400): " + std::string(why));
}

void GuardedHttpServer::Forget(int fd) {
  ::epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, fd, nullptr);
  Close(fd);
  waiting_.erase(fd);
}

void GuardedHttpServer::WorkerLoop() {
  while (true) {
    std::unique_ptr<Connection> c;
    {
      std::unique_lock<std::mutex> guard(lock_);
      work_ready_.wait(guard, [this] { return stopping_ || !ready_.empty(); });
      if (ready_.empty()) return;
      c = std::move(ready_.front());
      ready_.pop_front();
    }
    bool keep = Serve(*c);
    while (keep && NextRequestSoon(*c)) keep = Serve(*c);
    if (keep) {
      std::lock_guard<std::mutex> guard(lock_);
      if (!stopping_) returned_.push_back(std::move(c));
    }
    if (c) {
      Close(c->fd);
    } else {
      Wake();
    }
  }
}

bool GuardedHttpServer::NextRequestSoon(Connection& c) {
  // A client that keeps its connection usually sends the next request right
  // after reading the answer: waiting a moment for it saves two hand-overs.
  // The wait is short and ends at the first incomplete read, so a slow client
  // still goes back to the reception; and there is none while a whole request
  // of another connection waits for a worker.
  const std::size_t cap = limits_.framing.max_head_bytes + 2 * limits_.framing.max_body_bytes + 2048;
  if (c.buffer.empty()) {
    // Another connection's request waiting for a worker goes first.
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (!ready_.empty()) return false;
    }
    pollfd p{c.fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(limits_.linger.count())) <= 0) return false;
    char chunk[16 * 1024];
    while (c.buffer.size() <= cap) {
      ssize_t got = ::recv(c.fd, chunk, sizeof chunk, MSG_DONTWAIT);
      if (got > 0) {
        c.buffer.append(chunk, static_cast<std::size_t>(got));
        continue;
      }
      if (got == 0) c.peer_closed = true;
      if (got < 0 && errno == EINTR) continue;
      break;
    }
  }
  if (c.buffer.empty()) return false;
  c.framing = RequestFraming::Inspect(c.buffer, c.peer_closed, limits_.framing);
  c.continue_sent = false;
  return c.framing.state == RequestFraming::State::kReady;
}

bool GuardedHttpServer::Serve(Connection& c) {
  bool stopping;
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping = stopping_;
  }
  bool close_connection = c.framing.close_after || c.peer_closed || c.requests_left <= 1 || stopping;
  std::string_view request(c.buffer);
  if (!c.framing.close_after) request = request.substr(0, c.framing.size);
  ReceivedStream stream(c.fd, request, c.continue_sent, Clock::now() + limits_.write_deadline);
  if (!c.framing.refusal.empty()) {
    Refuse(stream, c.framing.refusal);
    return false;
  }
  bool connection_closed = false;
  // Ranges are ignored: the whole answer goes out with its own status.
  bool ok =
      process_request(stream, close_connection, connection_closed, [](httplib::Request& req) { req.ranges.clear(); });
  --c.requests_left;
  bool keep = ok && !connection_closed && !close_connection && !stream.Failed();
  if (keep) c.buffer.erase(0, c.framing.size);
  return keep;
}

}  // namespace zorbel::server
