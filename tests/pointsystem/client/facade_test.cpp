// The facade's common values, client token and modes.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "kit/json/json_record.h"
#include "kit/log/log.h"
#include "kit/prefs/player_prefs.h"
#include "pointsystem/client/ps_test_harness.h"
#include "support/loopback_server.h"

namespace {

using kit::testing::LoopbackServer;

// The smallest successful answer, for tests that look at what was sent rather than at what came
// back.
LoopbackServer::Reply Ok(const LoopbackServer::Request&) {
  return {200, R"({"error_code":0,"data":{}})", "application/json", {}};
}

// Accepts lowercase hex only, in groups of 8, 4, 4, 4 and 12. With the four dashes that makes 36
// characters.
bool IsUuid(const std::string& text) {
  static const std::regex kForm("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  return std::regex_match(text, kForm);
}

// A body that does not parse and a key that is absent give different marker texts, so a failed
// comparison shows which of the two happened.
std::string JsonString(const std::string& body, const char* key) {
  auto json = kit::ParseJson(body);
  return json ? json->value(key, std::string("<missing>")) : "<not json>";
}

// Callers recognise their own failures by the request a send prepared.
TEST(QzPointSystem, LastRequestNamesTheRequestOfTheLatestSendOrNone) {
  LoopbackServer server;
  server.On("POST", "/api/mission/get", Ok);
  zorbel::testing::PointSystemHarness harness(server.Url("/"));
  EXPECT_EQ(harness.ps->LastRequest(), nullptr);
  harness.ps->SendMissionGet([](const auto&) {});
  EXPECT_EQ(harness.ps->LastRequest(), nullptr) << "before Initialize nothing is sent";
  harness.ps->Initialize(true);
  harness.ps->SendMissionGet([](const auto&) {});
  const auto first = harness.ps->LastRequest();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Url(), "api/mission/get");
  harness.ps->SendMissionGet([](const auto&) {});
  EXPECT_NE(harness.ps->LastRequest(), first) << "one request per send";
  harness.ps->SendUserInfo([](const auto&) {});
  // A send that is dropped clears the last request, so a caller cannot mistake the earlier mission
  // request for its own.
  EXPECT_EQ(harness.ps->LastRequest(), nullptr) << "user info without a token sends nothing";
  ASSERT_TRUE(harness.PumpIdle());
}

TEST(QzPointSystem, FirstRegistrationStoresANewTokenBeforeSending) {
  LoopbackServer server;
  server.On("POST", "/api/user/register", Ok);
  zorbel::testing::PointSystemHarness harness(server.Url("/"));
  harness.ps->Initialize(true);
  EXPECT_FALSE(harness.ps->HasUserClientToken());

  harness.ps->SendUserInfo([](const auto&) { FAIL() << "user info without a token"; });
  // Checked right after the call and before any frame, so nothing was even queued.
  EXPECT_EQ(harness.ps->PendingRequests(), 0u);

  bool registered = false;
  harness.ps->SendUserRegister([&registered](const auto&) { registered = true; });
  // No frame has run since the send, so the token exists and is stored before the service can have
  // answered. An answer that gets lost therefore cannot lose the token.
  EXPECT_TRUE(harness.ps->HasUserClientToken());
  const std::string stored = kit::PlayerPrefs::GetString("Qz_PS_ClientToken");
  EXPECT_EQ(stored.size(), 36u);
  EXPECT_TRUE(IsUuid(stored)) << stored;

  ASSERT_TRUE(harness.PumpUntil([&] { return registered; }));
  const auto received = server.Received();
  ASSERT_EQ(received.size(), 1u);  // user info sent nothing
  EXPECT_EQ(JsonString(received[0].body, "client_token"), stored);

  // The next start loads it without any request.
  harness.ps->Initialize(true);
  // Initialize reads the token back from PlayerPrefs; the count of one request above was taken
  // before this second start.
  EXPECT_TRUE(harness.ps->HasUserClientToken());
  EXPECT_EQ(harness.ps->GetCommonData().ClientToken(), stored);
}

// A stored token the service cannot take (it registers at most 128 bytes)
// would be refused at every registration for ever: it is replaced by a fresh
// one, made and stored as on a first start. A token it takes is kept as is.
TEST(QzPointSystem, AStoredTokenTheServiceCannotTakeIsReplacedAtTheNextRegistration) {
  struct Case {
    const char* name;
    std::string stored;
    bool kept;
  };
  // The two cases around the limit fix it as inclusive: 128 bytes are kept and 129 replaced. The
  // last case shows that length decides, not the UUID form.
  const std::vector<Case> cases = {
      {"Longer than the service takes", std::string(300, 'a'), false},
      {"One byte too long", std::string(129, 'b'), false},
      {"The longest it takes", std::string(128, 'c'), true},
      {"Not of the client's own form", "legacy-token-42", true},
  };
  for (const Case& c : cases) {
    LoopbackServer server;
    server.On("POST", "/api/user/register", Ok);
    zorbel::testing::PointSystemHarness harness(server.Url("/"));
    // This has to stand between the two steps around it. The harness constructor switches
    // PlayerPrefs to memory, and Initialize is what reads the stored token.
    kit::PlayerPrefs::SetString("Qz_PS_ClientToken", c.stored);
    kit::log::ScopedCapture log;
    harness.ps->Initialize(true);
    // A token that is too long already counts as absent after Initialize, though its replacement
    // is made only by the registration below.
    EXPECT_EQ(harness.ps->HasUserClientToken(), c.kept) << c.name;
    EXPECT_EQ(log.Contains("client token: the stored token is"), !c.kept) << c.name;
    EXPECT_FALSE(log.Contains(c.stored)) << "the token is a credential; it is never logged";

    bool registered = false;
    harness.ps->SendUserRegister([&registered](const auto&) { registered = true; });
    ASSERT_TRUE(harness.PumpUntil([&] { return registered; })) << c.name;
    const std::string sent = JsonString(server.Received().at(0).body, "client_token");
    const std::string stored = kit::PlayerPrefs::GetString("Qz_PS_ClientToken");
    // Holds for kept and replaced tokens alike: what the service was sent is what the next start
    // will load.
    EXPECT_EQ(sent, stored) << c.name;
    if (c.kept) {
      EXPECT_EQ(sent, c.stored) << c.name;
    } else {
      EXPECT_TRUE(IsUuid(sent)) << c.name << ": " << sent;
    }
  }
}

TEST(QzPointSystem, FailedRegistrationKeepsItsTokenForTheNextAttempt) {
  LoopbackServer server;
  // The status 500 makes each attempt end as a request error, which the harness collects in
  // requestErrorList.
  server.On("POST", "/api/user/register", [](const LoopbackServer::Request&) {
    return LoopbackServer::Reply{500, "down", "text/plain", {}};
  });
  zorbel::testing::PointSystemHarness harness(server.Url("/"));
  harness.ps->Initialize(true);
  harness.ps->SendUserRegister([](const auto&) {});
  ASSERT_TRUE(harness.PumpIdle());
  harness.ps->SendUserRegister("again", [](const auto&) {});
  ASSERT_TRUE(harness.PumpIdle());

  const auto received = server.Received();
  ASSERT_EQ(received.size(), 2u);
  // A new token per attempt could register the same player twice if the service had handled the
  // first request before failing.
  EXPECT_EQ(JsonString(received[0].body, "client_token"), JsonString(received[1].body, "client_token"));
  EXPECT_EQ(harness.requestErrorList.size(), 2u);
}

TEST(QzPointSystem, ModeChoosesBaseUrlAppIdAndToken) {
  LoopbackServer server;
  server.On("POST", "/dev/api/user/register", Ok);
  server.On("POST", "/prod/api/user/register", Ok);
  zorbel::testing::PointSystemHarness harness(server.Url("/dev/"), server.Url("/prod/"));

  // The same client is initialized twice, first for development and then for production, so the
  // second call must replace the URL and the app values of the first. The harness gives
  // development app id 3 and production app id 4, hence "token-3" and "token-4".
  for (bool development : {true, false}) {
    harness.ps->Initialize(development);
    harness.ps->SendUserRegister([](const auto&) {});
    ASSERT_TRUE(harness.PumpIdle());
  }
  const auto received = server.Received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].path, "/dev/api/user/register");
  EXPECT_EQ(JsonString(received[0].body, "app_token"), "token-3");
  EXPECT_EQ(received[1].path, "/prod/api/user/register");
  EXPECT_EQ(JsonString(received[1].body, "app_token"), "token-4");
  // The common data reflects the latest Initialize, which was the production one.
  EXPECT_EQ(harness.ps->GetCommonData().AppId(), 4);
}

TEST(QzPointSystem, EachPlainMissionActionGetsItsOwnOptionData) {
  LoopbackServer server;
  server.On("POST", "/api/mission/action", Ok);
  zorbel::testing::PointSystemHarness harness(server.Url("/"));
  harness.ps->Initialize(true);
  harness.ps->SendMissionAction(5, [](const auto&) {});
  harness.ps->SendMissionAction(5, [](const auto&) {});
  ASSERT_TRUE(harness.PumpIdle());

  // Both sends use the same action id, so the set reaches two entries only if their option data
  // differ.
  std::set<std::string> options;
  for (const auto& request : server.Received()) {
    const std::string option = JsonString(request.body, "option_data");
    EXPECT_TRUE(IsUuid(option)) << option;
    options.insert(option);
  }
  EXPECT_EQ(options.size(), 2u);
}

TEST(QzPointSystem, BaseUrlIsJoinedWithThePathAsItIs) {
  LoopbackServer server;
  server.On("POST", "/v1api/message/list", Ok);
  // The base has no closing slash and none is added: "/v1" and "api/message/list" become
  // "/v1api/message/list". A configured URL must therefore end in a slash itself, as in the other
  // tests here.
  zorbel::testing::PointSystemHarness harness(server.Url("/v1"));
  harness.ps->Initialize(true);
  bool called = false;
  harness.ps->SendMessageList([&called](const auto&) { called = true; });
  ASSERT_TRUE(harness.PumpUntil([&] { return called; }));
  EXPECT_EQ(server.Received().at(0).path, "/v1api/message/list");
}

TEST(QzPointSystem, RequestsBeforeInitializeAreDroppedWithoutOutcome) {
  // No server is needed, because no request may leave the client.
  zorbel::testing::PointSystemHarness harness("http://127.0.0.1:1/");
  harness.ps->SendMissionGet([](const auto&) { FAIL(); });
  harness.ps->SendUserRegister([](const auto&) { FAIL(); });
  EXPECT_EQ(harness.ps->PendingRequests(), 0u);
  EXPECT_EQ(harness.http.Pending(), 0u);
  // The early registration must not create a token either, since the stored one has not been
  // looked up yet.
  EXPECT_FALSE(harness.ps->HasUserClientToken());
}

}  // namespace
