// The tests' fault proxy, seen through the game's own HTTP client: what each
// fault looks like to the client, and whether the server got the request.
#include "support/fault_proxy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "kit/net/http_client.h"
#include "support/loopback_server.h"

namespace kit {
namespace {

using testing::Fault;
using testing::FaultProxy;
using testing::LoopbackServer;

const std::string kAnswer = R"({"error_code":0,"data":{"point":120,"note":"a body long enough to cut"}})";

HttpResponse Post(HttpClient& client, const std::string& url, std::optional<bool> repeatable = std::nullopt) {
  std::optional<HttpResponse> got;
  HttpRequest request{"POST", url, {{"Content-Type", "application/json"}}, R"({"ask":1})"};
  request.repeatable = repeatable;
  client.Send(std::move(request), [&](const HttpResponse& r) { got = r; });
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!got && std::chrono::steady_clock::now() < give_up) {
    client.Wait(50);
    client.Poll();
  }
  EXPECT_TRUE(got) << "no answer";
  return got.value_or(HttpResponse{});
}

// A loopback server that gives the same answer on two paths, one for the faults and one to show
// that other paths are unaffected.
struct Server {
  LoopbackServer http;
  Server() {
    http.On("POST", "/api/mission/complete", [](const LoopbackServer::Request&) {
      return LoopbackServer::Reply{200, kAnswer, "application/json", {}};
    });
    http.On("POST", "/api/point/history", [](const LoopbackServer::Request&) {
      return LoopbackServer::Reply{200, kAnswer, "application/json", {}};
    });
  }
  // Counts requests whose path equals `path` exactly. A request sent with "?v=1" is counted too,
  // so the recorded path comes without its query.
  int Seen(const std::string& path) const {
    int n = 0;
    for (const auto& request : http.Received()) n += request.path == path;
    return n;
  }
};

TEST(FaultProxy, EachFaultAsTheClientSeesIt) {
  struct Case {
    Fault fault;
    HttpResult result;
    // Tells a fault that stops the request on its way in from one that spoils only the answer; in
    // the second case the server has already acted although the client may see an error.
    bool reaches_server;
  };
  const Case cases[] = {
      {Fault::None, HttpResult::Success, true},         {Fault::Refuse, HttpResult::ConnectionError, false},
      {Fault::Hold, HttpResult::ConnectionError, true},  // the client's time-out
      {Fault::Drop, HttpResult::ConnectionError, true}, {Fault::CutShort, HttpResult::ConnectionError, true},
      {Fault::Corrupt, HttpResult::Success, true},
  };
  Server server;
  FaultProxy proxy(server.http.Port());
  HttpClient client({2000, 500, true});
  const std::string path = "/api/mission/complete";
  int seen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::FaultName(c.fault));
    proxy.Inject(path, c.fault);
    HttpResponse response = Post(client, proxy.Url(path + "?v=1"));
    EXPECT_EQ(response.result, c.result) << response.error;
    // Adds one only when the fault lets the request through, so `seen` stays the running total the
    // server should report.
    seen += c.reaches_server;
    EXPECT_EQ(server.Seen(path), seen);
    if (c.fault == Fault::None) {
      EXPECT_EQ(response.body, kAnswer);
    }
    if (c.fault == Fault::Corrupt) {
      EXPECT_EQ(response.status, 200);
      EXPECT_EQ(response.body.size(), kAnswer.size());
      // The damage keeps the status and the length, so the client reports success and only reading
      // the body reveals it.
      EXPECT_EQ(response.body.find("error_code"), std::string::npos) << response.body;
    }
    // Another path is never touched, and a cleared fault is gone.
    EXPECT_EQ(Post(client, proxy.Url("/api/point/history")).body, kAnswer);
    proxy.Clear(path);
    EXPECT_EQ(Post(client, proxy.Url(path)).body, kAnswer);
    // The request sent after Clear always arrives, whatever the fault before it did.
    ++seen;
  }
  // Six cases send two requests each to this path, making 12. Five of them carry a real fault, and
  // only the refused one is not forwarded, leaving 11.
  EXPECT_EQ(proxy.Spoiled(path), 5);
  EXPECT_EQ(proxy.Requests(path), 12);
  EXPECT_EQ(proxy.Forwarded(path), 11);
}

TEST(FaultProxy, AFaultForSomeRequestsEndsByItselfAndTheServerCanMove) {
  Server server;
  FaultProxy proxy(server.http.Port());
  HttpClient client({2000, 2000, true});
  const std::string path = "/api/mission/complete";
  // The last argument limits the fault to two requests, so the third succeeds without a call to
  // Clear.
  proxy.Inject(path, Fault::Drop, 2);
  EXPECT_FALSE(Post(client, proxy.Url(path)).Ok());
  EXPECT_FALSE(Post(client, proxy.Url(path)).Ok());
  EXPECT_EQ(Post(client, proxy.Url(path)).body, kAnswer);
  // Both dropped requests reached the server before their answers were lost, so it has seen three,
  // not one.
  EXPECT_EQ(server.Seen(path), 3);

  // A server that is gone looks gone; one started elsewhere is reached.
  Server moved;
  // Nothing should be listening on this port, so the proxy has no server to pass the request to.
  proxy.SetUpstream(LoopbackServer::UnusedPort());
  EXPECT_EQ(Post(client, proxy.Url(path)).result, HttpResult::ConnectionError);
  proxy.SetUpstream(moved.http.Port());
  EXPECT_EQ(Post(client, proxy.Url(path)).body, kAnswer);
  // The second server keeps its own record, which shows that it was the one that answered.
  EXPECT_EQ(moved.Seen(path), 1);
}

// A kept-alive connection that closes once the request was read (the server
// acted on it): libcurl would send the request again on a new connection by
// itself. A write must leave once; a read may be sent again.
TEST(FaultProxy, AKeptAliveConnectionClosingAfterTheRequestSendsAWriteOnceAndAReadAgain) {
  Server server;
  FaultProxy proxy(server.http.Port());
  proxy.SetKeepAlive(true);
  HttpClient client({2000, 2000, true});
  const std::string write = "/api/mission/complete", read = "/api/point/history";
  auto warm = [&] { ASSERT_EQ(Post(client, proxy.Url(read), true).body, kAnswer); };

  warm();  // leaves a connection open to the proxy
  proxy.Inject(write, Fault::Drop, 1);
  HttpResponse lost = Post(client, proxy.Url(write));
  EXPECT_EQ(lost.result, HttpResult::ConnectionError) << lost.error;
  EXPECT_EQ(server.Seen(write), 1) << "the write was sent again";
  EXPECT_EQ(proxy.Reused(write), 0) << "a write went out on a reused connection";
  EXPECT_EQ(Post(client, proxy.Url(write)).body, kAnswer) << "the next write goes through";
  EXPECT_EQ(server.Seen(write), 2);

  warm();
  const int reads = server.Seen(read);
  proxy.Inject(read, Fault::Drop, 1);
  EXPECT_EQ(Post(client, proxy.Url(read), true).body, kAnswer) << "a read is sent again on a new connection";
  EXPECT_EQ(server.Seen(read), reads + 2);
  EXPECT_GE(proxy.Reused(read), 1);
}

}  // namespace
}  // namespace kit
