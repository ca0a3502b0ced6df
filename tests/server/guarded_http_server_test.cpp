// Which connection a full reception pushes out.
#include "server/guarded_http_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "tests/server/raw_connection.h"

namespace zorbel::server::testing {
namespace {

using std::chrono::milliseconds;

// Runs a real server on a free loopback port, fills its four connections and watches which ones it
// closes when more arrive. SetUp binds, starts the reception, then accepts on its own thread and
// waits until the server runs. TearDown goes the other way: it stops the listening loop, joins the
// thread and then stops the reception.
class GuardedHttpServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GuardedHttpServer::Limits limits;
    limits.max_connections = 4;
    // Ten seconds, as for idling, is far beyond the waits below, so a connection seen closed was
    // pushed out and did not time out.
    limits.request_deadline = milliseconds(10000);
    limits.idle_timeout = std::chrono::seconds(10);
    limits.workers = 2;
    server_ = std::make_unique<GuardedHttpServer>(limits, nullptr);
    server_->Get("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    port_ = server_->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    std::string error;
    ASSERT_TRUE(server_->StartReception(&error)) << error;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(milliseconds(1));
  }
  void TearDown() override {
    server_->stop();
    // An assertion that fails in SetUp leaves the thread unstarted, and joining it then would
    // throw.
    if (thread_.joinable()) thread_.join();
    server_->StopReception();
  }

  std::unique_ptr<GuardedHttpServer> server_;
  std::thread thread_;
  int port_ = 0;
};

// A keep-alive client between requests stays when the reception is full;
// the request held half-sent longest goes (slowloris), then the next.
TEST_F(GuardedHttpServerTest, FullReceptionPushesOutHalfSentRequestsBeforeIdleClients) {
  const std::string get = "GET /x HTTP/1.1\r\nHost: x\r\n\r\n";
  RawConnection keepAlive(port_);
  ASSERT_TRUE(keepAlive.Send(get));
  ASSERT_EQ(keepAlive.ReadAnswers(1).size(), 1u);
  std::vector<std::unique_ptr<RawConnection>> slow;
  // With the keep-alive client these three make four, the maximum.
  for (int i = 0; i < 3; ++i) {
    slow.push_back(std::make_unique<RawConnection>(port_));
    ASSERT_TRUE(slow.back()->Send("GET /x HTTP/1.1\r\nX-Slow: "));
    std::this_thread::sleep_for(milliseconds(30));  // each its own deadline
  }
  // Each new connection finds the reception full.
  std::vector<std::unique_ptr<RawConnection>> newcomers;
  for (int i = 0; i < 2; ++i) {
    newcomers.push_back(std::make_unique<RawConnection>(port_));
    slow[i]->ReadUntilClosed(milliseconds(2000));
    EXPECT_TRUE(slow[i]->ClosedByServer()) << "half-sent request " << i << " pushed out";
  }
  slow[2]->ReadUntilClosed(milliseconds(100));
  EXPECT_FALSE(slow[2]->ClosedByServer()) << "the newest half-sent request stays";
  ASSERT_TRUE(keepAlive.Send(get));
  // The count includes the answer read at the start, so two means that the second request was
  // answered.
  EXPECT_EQ(keepAlive.ReadAnswers(2).size(), 2u) << "the idle keep-alive client is still served";
  EXPECT_FALSE(keepAlive.ClosedByServer());
}

}  // namespace
}  // namespace zorbel::server::testing
