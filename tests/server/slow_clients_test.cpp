// Slow, idle and unusual connections: none of them holds a worker, each ends
// at its deadline, and good requests are answered meanwhile.
#include <condition_variable>
#include <cstdio>
#include <thread>

#include "tests/server/raw_connection.h"
#include "tests/server/server_fixture.h"

namespace zorbel::server::testing {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

std::string Hex(size_t n) {
  char text[32];
  std::snprintf(text, sizeof text, "%zx", n);
  return text;
}

// Sends the next byte of `text` on every connection, once a period, until stopped.
class Trickler {
 public:
  Trickler(std::vector<std::unique_ptr<RawConnection>>& connections, std::string text, milliseconds period)
      : thread_([&connections, text = std::move(text), period, this] {
          std::unique_lock<std::mutex> guard(lock_);
          for (size_t i = 0; !stop_; i = (i + 1) % text.size()) {
            for (auto& c : connections) c->Send(text.substr(i, 1));
            stopped_.wait_for(guard, period, [this] { return stop_; });
          }
        }) {}
  ~Trickler() {
    {
      std::lock_guard<std::mutex> guard(lock_);
      stop_ = true;
    }
    stopped_.notify_all();
    thread_.join();
  }

 private:
  std::mutex lock_;
  std::condition_variable stopped_;
  bool stop_ = false;
  std::thread thread_;
};

class SlowClients : public ServerFixture {
 protected:
  // The server again with short deadlines, so that cut connections show quickly.
  void RestartWithDeadlines(milliseconds request_deadline, std::chrono::seconds idle) {
    server_.reset();
    ServerOptions options = Options();
    options.request_deadline = request_deadline;
    options.keep_alive_idle = idle;
    server_ = std::make_unique<Server>(options);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
  }

  std::vector<std::unique_ptr<RawConnection>> Open(size_t count) {
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (size_t i = 0; i < count; ++i) {
      connections.push_back(std::make_unique<RawConnection>(server_->Port()));
      EXPECT_TRUE(connections.back()->Connected());
    }
    return connections;
  }

  // A good request on a fresh connection: its HTTP status and how long it took.
  std::pair<int, milliseconds> TimedGoodRequest() {
    httplib::Client client("127.0.0.1", server_->Port());
    client.set_read_timeout(std::chrono::seconds(10));
    auto start = Clock::now();
    auto res = client.Post("/api/user/info", UserBody("token-a").dump(), "application/json");
    auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    return {res ? res->status : -1, took};
  }
};

TEST_F(SlowClients, IdleAndTricklingConnectionsBeyondTheWorkersLeaveGoodRequestsAnswered) {
  Register("token-a");
  const size_t workers = CPPHTTPLIB_THREAD_POOL_COUNT;
  // More sockets than workers of each kind: idle after connecting, and a head
  // trickled one byte a second (each byte comes well within a read time-out).
  auto idle = Open(workers + 2);
  auto trickling = Open(workers + 2);
  Trickler trickler(trickling, "GET /apps/tracking/ HTTP/1.1\r\nHost: x\r\nX-Slow: 1234567890", milliseconds(1000));

  // Once at once, once after the first trickled bytes have come and gone.
  for (int round = 0; round < 2; ++round) {
    if (round == 1) std::this_thread::sleep_for(milliseconds(1200));
    for (int i = 0; i < 3; ++i) {
      auto [status, took] = TimedGoodRequest();
      EXPECT_EQ(status, 200) << "round " << round;
      EXPECT_LT(took, milliseconds(1000)) << "round " << round;
    }
  }
}

TEST_F(SlowClients, EachConnectionEndsAtItsDeadline) {
  RestartWithDeadlines(milliseconds(600), std::chrono::seconds(1));
  struct Case {
    const char* name;
    std::string first;    // sent at once
    std::string trickle;  // then a byte every 150 ms ("" sends nothing more)
    int answers_before;   // whole answers expected before the cut
    bool timed_out;       // the cut is announced with 408
  } cases[] = {
      {"idle after connecting", "", "", 0, false},
      {"head trickled", "GET /apps/tracking/ HTTP/1.1\r\n", "X-Slow: 123456789012345678901234567890", 0, true},
      {"body short of its length", "POST /api/user/info HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"app_id\":", "", 0,
       true},
      {"idle after an answered request", "GET /apps/tracking/ HTTP/1.1\r\nHost: x\r\n\r\n", "", 1, false},
  };
  for (const Case& c : cases) {
    std::vector<std::unique_ptr<RawConnection>> one = Open(1);
    RawConnection& conn = *one[0];
    conn.Send(c.first);
    std::unique_ptr<Trickler> trickler;
    if (!c.trickle.empty()) trickler = std::make_unique<Trickler>(one, c.trickle, milliseconds(150));
    std::string received = conn.ReadUntilClosed(milliseconds(5000));
    trickler.reset();
    EXPECT_TRUE(conn.ClosedByServer()) << c.name;
    std::vector<RawAnswer> answers = RawConnection::Parse(received);
    ASSERT_EQ(answers.size(), static_cast<size_t>(c.answers_before + (c.timed_out ? 1 : 0)))
        << c.name << ": " << received;
    if (c.answers_before > 0) {
      EXPECT_EQ(answers[0].status, 200) << c.name;
    }
    if (c.timed_out) {
      EXPECT_EQ(answers.back().status, 408) << c.name;
    }
  }
  int cut = 0;
  for (const std::string& line : Log()) cut += line.find("(408)") != std::string::npos;
  EXPECT_EQ(cut, 2) << "each cut request leaves one log line";
}

TEST_F(SlowClients, PipelinedContinuedAndChunkedRequestsAreAnsweredInOrder) {
  Register("token-a");
  const std::string body = UserBody("token-a").dump();
  const std::string length = std::to_string(body.size());
  const std::string info = "POST /api/user/info HTTP/1.1\r\nHost: x\r\nContent-Length: " + length + "\r\n";
  struct Case {
    const char* name;
    std::vector<std::string> sends;     // each after the answers so far
    std::vector<size_t> answers_after;  // whole answers to wait for before the next send
    std::vector<int> statuses;
  } cases[] = {
      {"two requests in one write",
       {info + "\r\n" + body + info + "Connection: close\r\n\r\n" + body},
       {2},
       {200, 200}},
      {"body after 100 Continue", {info + "Expect: 100-continue\r\nConnection: close\r\n\r\n", body}, {0, 1}, {200}},
      {"chunked body",
       {"POST /api/user/info HTTP/1.1\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" + Hex(body.size()) +
        "\r\n" + body + "\r\n0\r\n\r\n"},
       {1},
       {200}},
  };
  for (const Case& c : cases) {
    RawConnection conn(server_->Port());
    std::string received;
    for (size_t i = 0; i < c.sends.size(); ++i) {
      ASSERT_TRUE(conn.Send(c.sends[i])) << c.name;
      if (c.answers_after[i] == 0) {
        received = conn.ReadUntil([](const std::string& r) { return r.find("\r\n\r\n") != std::string::npos; });
        EXPECT_EQ(received, "HTTP/1.1 100 Continue\r\n\r\n") << c.name;
      } else {
        conn.ReadAnswers(c.answers_after[i]);
      }
    }
    received = conn.ReadUntilClosed();
    size_t continues = 0;
    for (size_t at = received.find("100 Continue"); at != std::string::npos;
         at = received.find("100 Continue", at + 1)) {
      ++continues;
    }
    if (received.rfind("HTTP/1.1 100 Continue\r\n\r\n", 0) == 0) received.erase(0, 25);
    std::vector<RawAnswer> answers = RawConnection::Parse(received);
    ASSERT_EQ(answers.size(), c.statuses.size()) << c.name << ": " << received;
    for (size_t i = 0; i < answers.size(); ++i) {
      EXPECT_EQ(answers[i].status, c.statuses[i]) << c.name;
      EXPECT_EQ(json::parse(answers[i].body, nullptr, false).value("error_code", -1), 0) << c.name;
    }
    EXPECT_LE(continues, 1u) << c.name << ": one 100 Continue at most";
  }
}

// Heads framed one way by the server and another by a proxy in front of it,
// or never whole by the server's rules: each is answered 400 (not 408 after
// the request deadline), its connection closed, and the server goes on.
TEST_F(SlowClients, AmbiguousHeadsAreRefusedAtOnce) {
  Register("token-a");
  const std::string body = UserBody("token-a").dump();
  const std::string chunks = Hex(body.size()) + "\r\n" + body + "\r\n0\r\n\r\n";
  const std::string post = "POST /api/user/info HTTP/1.1\r\nHost: x\r\n";
  const std::string cases[] = {
      post + "Transfer-Encoding: gzip, chunked\r\n\r\n" + chunks,
      post + "Transfer-Encoding: identity\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks,
      post + "Transfer-Encoding: chunked\r\nContent-Length: " + std::to_string(chunks.size()) + "\r\n\r\n" + chunks,
      "GET /apps/tracking/ HTTP/1.1\nHost: x\n\n",
      "POST /api/user/info HTTP/1.1\nHost: x\nContent-Length: " + std::to_string(body.size()) + "\n\n" + body,
  };
  for (const std::string& bytes : cases) {
    RawConnection conn(server_->Port());
    ASSERT_TRUE(conn.Send(bytes));
    std::string received = conn.ReadUntilClosed(milliseconds(4000));
    EXPECT_TRUE(conn.ClosedByServer()) << bytes;
    std::vector<RawAnswer> answers = RawConnection::Parse(received);
    ASSERT_EQ(answers.size(), 1u) << bytes << "\n" << received;
    EXPECT_EQ(answers[0].status, 400) << bytes;
  }
  int refused = 0;
  for (const std::string& line : Log()) refused += line.find("refused (400)") != std::string::npos;
  EXPECT_EQ(refused, 5);
  EXPECT_EQ(TimedGoodRequest().first, 200);
}

}  // namespace
}  // namespace zorbel::server::testing
