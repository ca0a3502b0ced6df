// Every send ends in exactly one outcome: the caller's callback, a request
// error or a point-system error. And a re-send reaches the first caller.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>

#include "pointsystem/client/ps_test_harness.h"
#include "support/loopback_server.h"

namespace {

using kit::testing::LoopbackServer;
using Qz::PointSystem::MissionGet::MissionGetResult;
using Qz::PointSystem::Shared::PointSystemErrorCode;

enum class Outcome { Success, RequestError, PointSystemError };

// One row of the table below. `code` is compared only for the two error outcomes and `missions`
// only for Success; where a field is not compared it holds 0.
struct FailureCase {
  const char* name;
  int status;  // -1: nothing listens at the address
  const char* body;
  Outcome outcome;
  int code;         // HTTP status of the request error, or the error_code
  size_t missions;  // elements handed to the callback on success
};

// The rows fix the order of the checks. The HTTP status comes first: a 500 is a request error even
// with a valid success envelope. A 200 whose body cannot be read as an envelope is also a request
// error, and it carries the code 200; without a connection the code is 0. Only then does
// error_code count: 7 gives a point-system error although data holds a mission, a missing one
// counts as success, and the string "22" is refused rather than converted.
const FailureCase kCases[] = {
    {"Http500WithSuccessEnvelope", 500, R"({"error_code":0,"data":[]})", Outcome::RequestError, 500, 0},
    {"Http404", 404, "not found", Outcome::RequestError, 404, 0},
    {"NoConnection", -1, "", Outcome::RequestError, 0, 0},
    {"UnnamedCode7", 200, R"({"error_code":7,"data":[{"mission_id":1}]})", Outcome::PointSystemError, 7, 0},
    {"RequestError11", 200, R"({"error_code":11,"data":[]})", Outcome::PointSystemError, 11, 0},
    {"NotFoundData22", 200, R"({"error_code":22,"data":[]})", Outcome::PointSystemError, 22, 0},
    {"MissingErrorCodeIsSuccess", 200, R"({"data":[{"mission_id":1}]})", Outcome::Success, 0, 1},
    {"EmptyDataArray", 200, R"({"error_code":0,"data":[]})", Outcome::Success, 0, 0},
    {"BodyNotJson", 200, "<html>oops</html>", Outcome::RequestError, 200, 0},
    {"EmptyBody", 200, "", Outcome::RequestError, 200, 0},
    {"TopLevelNotAnObject", 200, "[1,2]", Outcome::RequestError, 200, 0},
    {"ErrorCodeNotAnInteger", 200, R"({"error_code":"22","data":[]})", Outcome::RequestError, 200, 0},
};

TEST(PointSystemFailures, EachSendEndsInExactlyOneOutcome) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Server and harness are new for each row, so both error lists start empty and the sum below
    // counts this send alone.
    LoopbackServer server;
    server.On("POST", "/api/mission/get", [&c](const LoopbackServer::Request&) {
      return LoopbackServer::Reply{c.status, c.body, "application/json", {}};
    });
    // For the row with status -1 the base URL names an unused port, so the handler registered
    // above does not run.
    const std::string base =
        c.status < 0 ? "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/" : server.Url("/");
    zorbel::testing::PointSystemHarness harness(base);
    harness.ps->Initialize(true);

    // The optional keeps "not called" apart from "called with an empty list", which is what the
    // EmptyDataArray row expects.
    std::optional<std::vector<MissionGetResult>> got;
    harness.ps->SendMissionGet([&got](const std::vector<MissionGetResult>& r) { got = r; });
    // The request this send prepared; both error events name it.
    const auto sent = harness.ps->LastRequest();
    ASSERT_NE(sent, nullptr);
    ASSERT_TRUE(harness.PumpIdle());

    // Adding up all three channels catches a send that ends silently (0) as well as one that
    // reports an error and also calls back (2).
    const int outcomes = int(got.has_value()) + int(harness.requestErrorList.size()) + int(harness.psErrorList.size());
    ASSERT_EQ(outcomes, 1);
    switch (c.outcome) {
      case Outcome::Success:
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->size(), c.missions);
        break;
      case Outcome::RequestError:
        ASSERT_EQ(harness.requestErrorList.size(), 1u);
        EXPECT_EQ(harness.requestErrorList[0].ErrorCode(), c.code);
        EXPECT_FALSE(harness.requestErrorList[0].ErrorMessage().empty());
        EXPECT_EQ(harness.requestErrorList[0].Request(), sent);
        EXPECT_EQ(sent->Url(), "api/mission/get");
        break;
      case Outcome::PointSystemError:
        ASSERT_EQ(harness.psErrorList.size(), 1u);
        // Compared as a number, so the row with code 7 needs no named enumerator.
        EXPECT_EQ(static_cast<int>(harness.psErrorList[0].ErrorCode()), c.code);
        EXPECT_EQ(harness.psErrorList[0].Request(), sent);
        break;
    }
  }
}

// These numbers are the error_code values of the service's answers. Code 11 arrives in a 200
// envelope and ends as a point-system error, despite sharing its name with Outcome::RequestError,
// which covers HTTP and decoding failures.
TEST(PointSystemFailures, NamedCodesKeepTheirMeaning) {
  EXPECT_EQ(static_cast<int>(PointSystemErrorCode::RequestError), 11);
  EXPECT_EQ(static_cast<int>(PointSystemErrorCode::NotFoundData), 22);
}

// The first answer is a 503; the test re-sends from the error event.
struct FlakyServer {
  // The handler keeps `this`, so the object has to stay where it was built. `failures` is read at
  // each request and has to be set before the first send. With failures = 1, call 0 gets the 503
  // and call 1 the success envelope.
  FlakyServer() {
    server.On("POST", "/api/mission/action", [this](const LoopbackServer::Request&) {
      if (calls++ < failures) return LoopbackServer::Reply{503, "busy", "text/plain", {}};
      return LoopbackServer::Reply{
          200, R"({"error_code":0,"data":{"mission_id":5,"status":"occurrence"}})", "application/json", {}};
    });
  }
  std::atomic<int> calls{0};
  int failures = 1;
  // Declared last, so it is destroyed first, while the counter its handler uses still exists.
  LoopbackServer server;
};

TEST(PointSystemRetry, ResendReachesTheFirstCallerWithTheSameBody) {
  FlakyServer flaky;
  zorbel::testing::PointSystemHarness harness(flaky.server.Url("/"));
  harness.ps->Initialize(true);
  // Retry is called from inside the error event, with the request that the event names. The
  // returned subscription is held in a local so that it lasts through the test.
  auto retry = harness.ps->OnRequestError().Subscribe(
      [&](const Qz::PointSystem::Shared::PSRequestError& e) { harness.ps->Retry(e.Request()); });

  int callbacks = 0;
  std::string status;
  harness.ps->SendMissionAction(5, [&](const Qz::PointSystem::MissionAction::MissionActionResult& r) {
    ++callbacks;
    status = r.Status();
  });
  ASSERT_TRUE(harness.PumpUntil([&] { return callbacks > 0; }));
  // Lets whatever is still pending end, so that a second callback would show in the count below.
  harness.PumpIdle();

  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(status, "occurrence");
  ASSERT_EQ(harness.requestErrorList.size(), 1u);
  EXPECT_EQ(harness.requestErrorList[0].ErrorCode(), 503);
  const auto received = flaky.server.Received();
  ASSERT_EQ(received.size(), 2u);
  // The option data of this overload is generated per send, so equal bodies show that the prepared
  // request went out again and was not built anew.
  EXPECT_EQ(received[0].body, received[1].body);
  EXPECT_EQ(received[1].Header("Content-Type"), "application/json");
  EXPECT_EQ(received[1].headers, received[0].headers);
}

TEST(PointSystemRetry, ResendThatFailsAgainReportsTheSameRequest) {
  FlakyServer flaky;
  // Calls 0 and 1 both get a 503, so the first send and its one re-send fail. Nothing retries by
  // itself here; the test calls Retry by hand.
  flaky.failures = 2;
  zorbel::testing::PointSystemHarness harness(flaky.server.Url("/"));
  harness.ps->Initialize(true);

  harness.ps->SendMissionAction(5, [](const auto&) {});
  ASSERT_TRUE(harness.PumpIdle());
  ASSERT_EQ(harness.requestErrorList.size(), 1u);
  harness.ps->Retry(harness.requestErrorList[0].Request());
  ASSERT_TRUE(harness.PumpIdle());

  ASSERT_EQ(harness.requestErrorList.size(), 2u);
  // The request keeps its identity through a re-send, so a caller can still match the second error
  // to its own send.
  EXPECT_EQ(harness.requestErrorList[1].Request(), harness.requestErrorList[0].Request());
}

TEST(PointSystemLifetime, DestroyingTheClientEndsRequestsInFlightSilently) {
  LoopbackServer server;
  server.On("POST", "/api/mission/get", [](const LoopbackServer::Request&) {
    return LoopbackServer::Reply{200, R"({"error_code":0,"data":[]})", "application/json", {}};
  });
  zorbel::testing::PointSystemHarness harness(server.Url("/"));
  harness.ps->Initialize(true);
  bool called = false;
  harness.ps->SendMissionGet([&called](const auto&) { called = true; });
  // The harness lets go of both events while the client that raises them still exists.
  harness.requestErrors.Dispose();
  harness.psErrors.Dispose();
  // No frame has run since the send, so the request is still in flight when the client goes.
  harness.ps.reset();
  // The transfer was cancelled with its routine: polling finds nothing to call.
  EXPECT_EQ(harness.http.Pending(), 0u);
  // Polls HTTP directly because Frame() would also call Update on the client, which is now null.
  harness.http.Poll();
  EXPECT_FALSE(called);
}

}  // namespace
