#pragma once
// An httplib::Server whose workers only ever see whole requests. The library
// gives each accepted connection to a worker that then waits on the socket,
// with a time-out per read and none for the whole request, so a few clients
// that send a byte now and then (or connect and send nothing) hold every
// worker and the server answers no one.
//
// Here one reception thread holds every connection that is between requests
// or still receiving one (epoll, non-blocking sockets). A connection reaches
// a worker only once its request is here whole (RequestFraming); the worker
// answers it from the received bytes through the library's own request
// handling, then gives the connection back. Deadlines:
//   - a request must be here whole within request_deadline of its first
//     byte, or the connection ends with 408;
//   - a connection without a request in progress ends after idle_timeout
//     (the keep-alive time the answers announce);
//   - an answer must be written within write_deadline.
// When max_connections are held, a new connection pushes out a request still
// short of its end (the one with the nearest deadline), and only when there
// is none an idle connection. Heads that RequestFraming refuses are answered
// 400 at once and their connection closed.
//
// Range headers are ignored: every answer is the whole resource with its own
// status (a multi-range request would otherwise multiply the answer).
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/request_framing.h"

namespace zorbel::server {

class GuardedHttpServer : public httplib::Server {
 public:
  struct Limits {
    std::chrono::milliseconds request_deadline{5000};
    std::chrono::seconds idle_timeout{2};
    std::chrono::milliseconds write_deadline{5000};
    // How long a worker waits for the next request of a connection it has
    // just answered before giving the connection back to the reception.
    std::chrono::milliseconds linger{2};
    // Requests one connection may carry before the server closes it. A
    // client that reconnects every few requests pays for a new connection
    // (and its hand-overs here) far more often than for its requests.
    std::size_t requests_per_connection = 100;
    RequestFraming::Limits framing;
    std::size_t max_connections = 1024;
    std::size_t workers = CPPHTTPLIB_THREAD_POOL_COUNT;
  };

  // log receives one line per connection cut at a deadline.
  GuardedHttpServer(Limits limits, std::function<void(const std::string&)> log);
  ~GuardedHttpServer() override;

  // Starts the reception and the workers; call before listening. False with
  // a message when the system refuses the event queue.
  bool StartReception(std::string* error);
  // Ends the reception after the listener has stopped: the requests already
  // here whole are answered, every other connection is closed.
  void StopReception();

 private:
  using Clock = std::chrono::steady_clock;
  struct Connection;

  bool process_and_close_socket(socket_t sock) override;

  void ReceptionLoop();
  void WorkerLoop();
  void Admit(int fd, Clock::time_point now);
  void Welcome(std::unique_ptr<Connection> c, Clock::time_point now);
  void Receive(Connection& c, Clock::time_point now);
  // Hands the connection to a worker when its request is whole; false when
  // it stays with the reception.
  bool Examine(Connection& c);
  void Expire(Clock::time_point now);
  // Answers the connection's request; true when the connection goes on.
  bool Serve(Connection& c);
  // After an answer: true when the connection's next request is here whole
  // within the linger time (bytes that came meanwhile stay in its buffer).
  bool NextRequestSoon(Connection& c);
  // Answers 400 with the reason and logs it; the connection ends after it.
  void Refuse(httplib::Stream& stream, std::string_view why);
  void Forget(int fd);
  void Wake();

  const Limits limits_;
  const std::function<void(const std::string&)> log_;

  int epoll_fd_ = -1;
  int wake_fd_ = -1;
  std::thread reception_;
  std::vector<std::thread> workers_;
  // Connections that wait for (the rest of) a request; reception thread only.
  std::unordered_map<int, std::unique_ptr<Connection>> waiting_;

  std::mutex lock_;
  std::condition_variable work_ready_;
  bool stopping_ = false;
  std::vector<int> accepted_;                          // new sockets
  std::deque<std::unique_ptr<Connection>> ready_;      // whole requests
  std::vector<std::unique_ptr<Connection>> returned_;  // answered, kept alive
};

}  // namespace zorbel::server
