/*
 * Drives HttpClient through transfers against a loopback server and checks both what reaches the
 * server and what comes back to the callback. The client advances when the test calls Wait and
 * Poll, so RunUntilIdle loops over both until Pending drops to zero, and Fetch joins Send and that
 * loop into one blocking call. Tests about cancelling, destroying the client or sending from a
 * callback use Send directly. The size limit tests pass their limits in through HttpSettings, and
 * the kind named in a request picks the one that applies.
 */
#include "kit/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/log/log.h"
#include "support/hostile_answers.h"
#include "support/loopback_server.h"

namespace kit {
namespace {

using testing::LoopbackServer;

// Polls until nothing is pending; the bound only guards against a hung test.
void RunUntilIdle(HttpClient& client) {
  // The steady clock keeps a change of the system time from shortening or stretching the ten
  // seconds.
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (client.Pending() > 0 && std::chrono::steady_clock::now() < give_up) {
    client.Wait(50);
    client.Poll();
  }
  // A fatal assert returns from this helper alone, so the caller carries on after a timeout. Fetch
  // then hands back what it has, and the test's own assert on the response stops the test.
  ASSERT_EQ(client.Pending(), 0u) << "transfers did not finish";
}

// Gives an empty optional if the callback has not run by the time RunUntilIdle returns, which is
// why tests assert on the result before reading it. The callback copies the response, so the
// caller's value does not depend on how long the client keeps its own.
std::optional<HttpResponse> Fetch(HttpClient& client, HttpRequest request) {
  std::optional<HttpResponse> got;
  client.Send(std::move(request), [&](const HttpResponse& r) { got = r; });
  RunUntilIdle(client);
  return got;
}

TEST(HttpClient, PostSendsHeadersAndBodyAndReturnsReplyHeaders) {
  LoopbackServer server;
  // The handler feeds the request's body and X-Client header back in the reply, so the checks on
  // the response also prove that both reached the server.
  server.On("POST", "/api/echo", [](const LoopbackServer::Request& r) {
    return LoopbackServer::Reply{
        201, "got:" + r.body, "application/json", {{"X-Trace", r.Header("X-Client")}, {"X-Second", "two"}}};
  });
  HttpClient client;
  auto response = Fetch(client, {"POST", server.Url("/api/echo"), {{"X-Client", "zorbel"}}, R"({"a":1})"});
  ASSERT_TRUE(response);
  // A 201 counts as Ok, so success is not tied to status 200.
  EXPECT_TRUE(response->Ok());
  EXPECT_EQ(response->status, 201);
  EXPECT_EQ(response->body, R"(got:{"a":1})");
  EXPECT_TRUE(response->error.empty());
  // Names are looked up in another case than the server sent them in, because HTTP header names
  // are case-insensitive.
  EXPECT_EQ(response->Header("x-trace"), "zorbel");
  EXPECT_EQ(response->Header("CONTENT-TYPE"), "application/json");
  EXPECT_FALSE(response->Header("X-Missing"));
  ASSERT_EQ(server.Received().size(), 1u);
  EXPECT_EQ(server.Received()[0].method, "POST");
}

TEST(HttpClient, ExactHeadersSendOnlyTheGivenOnesAndFraming) {
  struct Case {
    const char* name;
    HttpRequest request;
    // Lower-case names in alphabetical order. The whole list is compared with HeaderNames(), so
    // one extra or missing header fails the case.
    std::vector<std::string> sent;
  };
  using Headers = std::vector<std::pair<std::string, std::string>>;
  // The trailing true in a request asks for exact headers; without it the client adds accept and
  // accept-encoding. Exact mode does not invent a content type either: a POST given no headers
  // sends content-length and host, and a GET sends just host.
  const std::vector<Case> cases = {
      {"DefaultsAcceptAnythingCompressed",
       {"POST", "/echo", Headers{{"Content-Type", "application/json"}}, "{}"},
       {"accept", "accept-encoding", "content-length", "content-type", "host"}},
      {"ExactPost",
       {"POST", "/echo", Headers{{"Content-Type", "application/json"}}, "{}", true},
       {"content-length", "content-type", "host"}},
      {"ExactPostWithoutContentType", {"POST", "/echo", {}, "{}", true}, {"content-length", "host"}},
      {"ExactKeepsTheCallersAccept",
       {"POST", "/echo", Headers{{"Accept", "text/plain"}}, "{}", true},
       {"accept", "content-length", "host"}},
      {"ExactGet", {"GET", "/echo", {}, "", true}, {"host"}},
  };
  LoopbackServer server;
  for (const char* method : {"GET", "POST"}) {
    server.On(method, "/echo", [](const LoopbackServer::Request&) {
      return LoopbackServer::Reply{200, "ok", "text/plain", {}};
    });
  }
  HttpClient client;
  // Copied by value because the path in request.url is replaced by a full URL below, while the
  // list itself is const.
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    c.request.url = server.Url(c.request.url);
    // The server still holds the requests of earlier cases, so the count is compared with the one
    // before this fetch.
    const size_t before = server.Received().size();
    auto response = Fetch(client, c.request);
    ASSERT_TRUE(response && response->Ok());
    const auto received = server.Received();
    ASSERT_EQ(received.size(), before + 1);
    EXPECT_EQ(received.back().HeaderNames(), c.sent);
  }
}

TEST(HttpClient, GetWithQueryAndEmptyPostBody) {
  LoopbackServer server;
  server.On("GET", "/apps/tracking/", [](const LoopbackServer::Request& r) {
    return LoopbackServer::Reply{200, r.query, "text/plain", {}};
  });
  server.On("POST", "/empty", [](const LoopbackServer::Request& r) {
    return LoopbackServer::Reply{200, "len=" + std::to_string(r.body.size()), "text/plain", {}};
  });
  HttpClient client;
  // The route was registered without the query, so matching goes by path, and the handler gets
  // nocache=12 without the question mark.
  auto get = Fetch(client, {"GET", server.Url("/apps/tracking/?nocache=12"), {}, ""});
  ASSERT_TRUE(get);
  EXPECT_EQ(get->body, "nocache=12");
  auto post = Fetch(client, {"POST", server.Url("/empty"), {}, ""});
  ASSERT_TRUE(post);
  EXPECT_EQ(post->body, "len=0");
}

TEST(HttpClient, ErrorStatusIsProtocolErrorWithBodyKept) {
  LoopbackServer server;
  server.On("GET", "/broken", [](const LoopbackServer::Request&) {
    return LoopbackServer::Reply{500, "{\"error_code\":99}", "application/json", {}};
  });
  HttpClient client;
  // No route is registered for this path, so the server's own 404 answer comes back.
  auto missing = Fetch(client, {"GET", server.Url("/nowhere"), {}, ""});
  ASSERT_TRUE(missing);
  // An error status is kept apart from a connection failure: the server did answer, so status and
  // body stay readable and the error text names the code.
  EXPECT_EQ(missing->result, HttpResult::ProtocolError);
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(missing->body, "not found");
  EXPECT_NE(missing->error.find("404"), std::string::npos) << missing->error;
  auto broken = Fetch(client, {"GET", server.Url("/broken"), {}, ""});
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->result, HttpResult::ProtocolError);
  EXPECT_EQ(broken->body, "{\"error_code\":99}");
}

TEST(HttpClient, RefusedConnectionIsConnectionErrorWithText) {
  HttpClient client;
  // With nothing listening on the port no HTTP answer can arrive, so the status stays 0 and the
  // error text has to explain the failure.
  std::string url = "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/";
  auto response = Fetch(client, {"GET", url, {}, ""});
  ASSERT_TRUE(response);
  EXPECT_EQ(response->result, HttpResult::ConnectionError);
  EXPECT_EQ(response->status, 0);
  EXPECT_FALSE(response->error.empty());
}

TEST(HttpClient, BadUrlAndForeignSchemeFailWithoutCallingBackInsideSend) {
  HttpClient client;
  int calls = 0;
  HttpResult result = HttpResult::Success;
  // Neither address can start an HTTP transfer, yet the failure has to come through the callback
  // on a later poll. A callback run inside Send would reach a caller that has not yet seen Send
  // return.
  for (const char* url : {"not a url", "file:///etc/passwd"}) {
    client.Send({"GET", url, {}, ""}, [&](const HttpResponse& r) {
      ++calls;
      result = r.result;
    });
  }
  // Checked before the first Poll, when both failures must still be waiting.
  EXPECT_EQ(calls, 0);
  RunUntilIdle(client);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(result, HttpResult::ConnectionError);
}

TEST(HttpClient, CancelledRequestNeverCallsBack) {
  LoopbackServer server;
  // The promise holds the slow handler back until the test has cancelled. The future is shared so
  // that the lambda capturing it can be copied. The handler has to run on another thread than the
  // test, or its wait could not end.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  server.On("GET", "/slow", [released](const LoopbackServer::Request&) {
    released.wait();
    return LoopbackServer::Reply{200, "late", "text/plain", {}};
  });
  server.On("GET", "/fast", [](const LoopbackServer::Request&) {
    return LoopbackServer::Reply{200, "fast", "text/plain", {}};
  });
  HttpClient client;
  bool slow_called = false;
  HttpRequestId slow =
      client.Send({"GET", server.Url("/slow"), {}, ""}, [&](const HttpResponse&) { slow_called = true; });
  // One Poll gives the transfer a chance to start, so that Cancel meets a request under way.
  client.Poll();
  client.Cancel(slow);
  // Released after Cancel, so the late answer belongs to a request the client has dropped. The
  // fetch that follows keeps polling, which would let a wrongly kept callback run and shows that
  // the client still works.
  release.set_value();
  auto fast = Fetch(client, {"GET", server.Url("/fast"), {}, ""});
  EXPECT_FALSE(slow_called);
  ASSERT_TRUE(fast);
  EXPECT_EQ(fast->body, "fast");
}

TEST(HttpClient, CallbackMaySendAnotherRequest) {
  LoopbackServer server;
  server.On("GET", "/first", [](const LoopbackServer::Request&) {
    return LoopbackServer::Reply{200, "/second", "text/plain", {}};
  });
  server.On("GET", "/second", [](const LoopbackServer::Request&) {
    return LoopbackServer::Reply{200, "done", "text/plain", {}};
  });
  HttpClient client;
  std::string second_body;
  // The inner Send runs while the client is delivering a result. Pending has to count the second
  // request by the time RunUntilIdle looks again, otherwise the loop would end after the first.
  client.Send({"GET", server.Url("/first"), {}, ""}, [&](const HttpResponse& first) {
    client.Send({"GET", server.Url(first.body), {}, ""},
                [&](const HttpResponse& second) { second_body = second.body; });
  });
  RunUntilIdle(client);
  EXPECT_EQ(second_body, "done");
}

TEST(HttpClient, DestroyingTheClientDropsCallbacks) {
  LoopbackServer server;
  bool called = false;
  {
    // The scope ends the client while the flag and the server still live, so a callback run from
    // the destructor would be noticed.
    HttpClient client;
    client.Send({"GET", server.Url("/any"), {}, ""}, [&](const HttpResponse&) { called = true; });
    client.Poll();
  }
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace kit

namespace kit {
namespace {

// Answers that would fill the memory: each is cut off at its limit and fails
// like a lost connection, with one warning line naming the limit.
TEST(HttpClient, AnAnswerPastItsLimitIsCutOffAndFails) {
  struct Case {
    const char* name;
    LoopbackServer::Reply reply;
    bool exact_headers;  // false: compressed answers are asked for and unpacked
    // The first number limits bytes on the wire, the second bytes after unpacking. A 0 sets no
    // limit, so {0, kMiB} leaves the wire count free.
    HttpAnswerLimit limit;
    const char* counted;
  };
  constexpr std::size_t kMiB = 1u << 20;
  const std::string zeros(64u << 20, '\0');
  std::vector<Case> cases;
  cases.push_back({"EndlessAnswer",
                   {200, "", "text/plain", {}, [](std::string& chunk) {
                      // The generator keeps returning true, so the body has no end. Sixteen chunks
                      // of 64 KiB make exactly 1 MiB, and the next one goes past the limit.
                      chunk.assign(64 * 1024, 'x');
                      return true;
                    }},
                   true,
                   {kMiB, 0},
                   "on the wire"});
  cases.push_back({"EndlessAnswerUnpacked",
                   {200, "", "text/plain", {}, [](std::string& chunk) {
                      // Bytes that were not compressed count as unpacked too, so the same endless
                      // body trips the second limit.
                      chunk.assign(64 * 1024, 'x');
                      return true;
                    }},
                   true,
                   {0, kMiB},
                   "unpacked"});
  cases.push_back(
      {"LengthOverTheLimit", {200, std::string(3 * kMiB, 'x'), "text/plain", {}}, true, {kMiB, 0}, "on the wire"});
  // 64 MiB of zeros in about 64 KiB: small on the wire, stopped unpacked.
  cases.push_back(
      {"CompressedBomb", {200, testing::Gzip(zeros), "text/plain", {{"Content-Encoding", "gzip"}}}, false, {kMiB, kMiB},
       "unpacked"});
  // Taken here and by value, because the next push_back changes what cases.back() refers to.
  const auto bomb = cases.back().reply.body.size();
  // Packed bytes count on the wire even where they would unpack within the
  // unpacked limit: 2 MiB that does not compress, sent without a length.
  std::string noise(2 * kMiB, '\0');
  // A xorshift generator makes the same noise on each run. Its state must not start at 0, since
  // shifting and xoring 0 gives 0 again.
  std::uint64_t x = 88172645463325252ull;
  for (char& c : noise) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    c = static_cast<char>(x >> 32);
  }
  auto packed = std::make_shared<std::string>(testing::Gzip(noise));
  // Guards the case itself: the packed noise has to be well past the 1 MiB wire limit, while its 2
  // MiB unpacked stay under the 8 MiB allowed.
  ASSERT_GT(packed->size(), kMiB + kMiB / 2);
  // The position is shared because the handler returns copies of the reply, and the generator must
  // move on from call to call.
  auto sent = std::make_shared<std::size_t>(0);
  cases.push_back({"PackedOverTheWireLimit",
                   {200, "", "text/plain", {{"Content-Encoding", "gzip"}}, [packed, sent](std::string& chunk) {
                      if (*sent >= packed->size()) return false;
                      // substr shortens the last chunk by itself, and the check above ends the
                      // body once the position reaches the size.
                      chunk = packed->substr(*sent, 64 * 1024);
                      *sent += chunk.size();
                      return true;
                    }},
                   false,
                   {kMiB, 8 * kMiB},
                   "on the wire"});
  // The packed zeros must fit the wire limit, or the wire count could stop the answer before the
  // unpacked count does.
  ASSERT_LT(bomb, 1u << 20);

  for (const Case& c : cases) {
    LoopbackServer server;
    server.On("GET", "/big", [&c](const LoopbackServer::Request&) { return c.reply; });
    HttpSettings settings;
    // Filed under the kind that the request below names, and set before the client is built from
    // these settings.
    settings.answer_limits["sheet"] = c.limit;
    HttpClient client(settings);
    HttpRequest request{"GET", server.Url("/big"), {}, {}, c.exact_headers, "sheet"};
    log::ScopedCapture log;
    auto response = Fetch(client, request);
    ASSERT_TRUE(response) << c.name;
    EXPECT_EQ(response->result, HttpResult::ConnectionError) << c.name;
    EXPECT_EQ(response->error, std::string("answer larger than 1048576 bytes ") + c.counted) << c.name;
    // Unlike an error status, an answer that was cut off hands over no partial body.
    EXPECT_TRUE(response->body.empty()) << c.name;
    EXPECT_TRUE(log.Contains("(sheet) is larger than its limit of 1048576 bytes")) << c.name;
  }
}

TEST(HttpClient, EachKindHasItsOwnLimitAndAnswersWithinItArriveWhole) {
  LoopbackServer server;
  server.On("GET", "/answer", [](const LoopbackServer::Request&) {
    return LoopbackServer::Reply{200, std::string(100 * 1024, 'a'), "text/plain", {}};
  });
  HttpSettings settings;
  settings.answer_limit = {1u << 20, 1u << 20};
  // The answer is 102400 bytes: over the 65536 set for house_ad, under the 1048576 that data_sheet
  // gets from the default.
  settings.answer_limits["house_ad"] = {64u << 10, 64u << 10};
  HttpClient client(settings);
  auto small = Fetch(client, {"GET", server.Url("/answer"), {}, {}, false, "house_ad"});
  auto other = Fetch(client, {"GET", server.Url("/answer"), {}, {}, false, "data_sheet"});
  ASSERT_TRUE(small && other);
  EXPECT_FALSE(small->Ok()) << "100 KiB is over the house advert's 64 KiB";
  EXPECT_TRUE(other->Ok()) << "a kind without an entry takes the default limit";
  EXPECT_EQ(other->body.size(), 100u * 1024);
}

}  // namespace
}  // namespace kit
