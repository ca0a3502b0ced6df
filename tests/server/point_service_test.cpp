// Registration, credentials and bad input, spoken over HTTP to a live server.
#include <thread>

#include "tests/server/server_fixture.h"

namespace zorbel::server::testing {
namespace {

using PointService = ServerFixture;

// Sends requests to a live server and compares the error code and data of its JSON answers. Call
// speaks for a client token, while Post sends a body as given, which lets a test leave out or
// spoil a field. Refusals by an endpoint come with HTTP status 200 and an error code: 11 for bad
// app credentials or input, 22 for a client or item that is not found. An unknown path or an
// oversized body gets an HTTP error status instead.
TEST_F(PointService, RegistrationIsIdempotentForAKnownToken) {
  json first = Call("user/register", "token-a", {{"player_id", ""}});
  ASSERT_EQ(first["error_code"], 0);
  EXPECT_EQ(first["data"]["client_token"], "token-a");
  EXPECT_EQ(first["data"]["app_id"], 7);
  EXPECT_EQ(first["data"]["point"], 0);
  std::string player_id = first["data"]["player_id"];
  EXPECT_FALSE(player_id.empty()) << "a new user without a player id gets one";

  // The token alone decides who the user is: a different player id in a repeated registration is
  // ignored and the first one stays.
  json again = Call("user/register", "token-a", {{"player_id", "something-else"}});
  EXPECT_EQ(again["data"]["user_id"], first["data"]["user_id"]);
  EXPECT_EQ(again["data"]["player_id"], player_id);

  EXPECT_NE(Register("token-b"), first["data"]["user_id"].get<int>());
  EXPECT_EQ(Call("user/info", "token-a")["data"]["user_id"], first["data"]["user_id"]);
}

TEST_F(PointService, RegistrationNeedsAClientToken) {
  // An empty token is bad input here, with code 11, though user/info answers it with 22 like any
  // unknown token.
  EXPECT_EQ(Call("user/register", "", {{"player_id", ""}})["error_code"], 11);
}

TEST_F(PointService, ChecksTheCredentialsEachEndpointCarries) {
  Register("token-a");
  json good_app = {{"app_key", kAppKey}, {"app_secret", kAppSecret}};
  json info = Post("app/info", good_app);
  ASSERT_EQ(info["error_code"], 0);
  EXPECT_EQ(info["data"]["app_id"], 7);
  EXPECT_EQ(info["data"]["app_token"], kAppToken);
  EXPECT_EQ(info["data"]["point_expired_days"], 90);

  // Each refused row spoils one value of an otherwise good body, so the code can be put down to
  // that value. The rows also show what an endpoint asks for: app/info takes key and secret,
  // user/info the app token and a client token, and message/list no more than a known app id.
  struct Case {
    const char* endpoint;
    json body;
    int code;
  } cases[] = {
      {"app/info", {{"app_key", kAppKey}, {"app_secret", "wrong"}}, 11},
      {"app/info", {{"app_key", "other"}, {"app_secret", kAppSecret}}, 11},
      {"user/info", {{"app_id", 7}, {"app_token", "wrong"}, {"client_token", "token-a"}}, 11},
      {"user/info", {{"app_id", 8}, {"app_token", kAppToken}, {"client_token", "token-a"}}, 11},
      {"user/info", {{"app_id", 7}, {"app_token", kAppToken}, {"client_token", "unknown"}}, 22},
      {"user/info", {{"app_id", 7}, {"app_token", kAppToken}, {"client_token", ""}}, 22},
      {"mission/get", {{"app_id", 7}, {"app_token", kAppToken}, {"client_token", "unknown"}}, 22},
      {"message/list", {{"app_id", 8}}, 11},
      {"message/list", {{"app_id", 7}}, 0},
      {"site_info/list", {{"app_id", 7}}, 0},
      {"site_info/detail", {{"app_id", 7}, {"site_info_id", 1}}, 0},
      {"site_info/detail", {{"app_id", 7}, {"site_info_id", 99}}, 22},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Post(c.endpoint, c.body)["error_code"], c.code) << c.endpoint << " " << c.body.dump();
  }
}

TEST_F(PointService, MalformedBodiesAnswerElevenWithoutHarm) {
  Register("token-a");
  // Goes into an extra member behind correct credentials, so the 200 nested arrays are what gets
  // that body refused.
  std::string deep = std::string(200, '[') + std::string(200, ']');
  // Several bodies would pass if numbers were converted loosely: 7.5 cut to an integer is 7, and
  // 4294967303 is 2^32 + 7, which is 7 again in 32 bits. The 300-character token must give 11;
  // were it merely looked up, the answer would be 22.
  const std::string bodies[] = {
      "",
      "not json",
      "[1,2]",
      "{\"app_id\":7",
      R"({"app_id":"7","app_token":"test-app-token","client_token":"token-a"})",
      R"({"app_id":7.5,"app_token":"test-app-token","client_token":"token-a"})",
      R"({"app_id":4294967303,"app_token":"test-app-token","client_token":"token-a"})",
      R"({"app_id":7,"app_token":null,"client_token":"token-a"})",
      R"({"app_id":7,"client_token":"token-a"})",
      R"({"app_id":7,"app_token":"test-app-token","client_token":"token-a","x":)" + deep + "}",
      R"({"app_id":7,"app_token":"test-app-token","client_token":")" + std::string(300, 'x') + "\"}",
  };
  for (const auto& body : bodies) {
    int status = 0;
    json answer = Post("user/info", body, &status);
    EXPECT_EQ(status, 200) << body.substr(0, 60);
    // The message shows the first 60 characters, enough to tell most bodies apart without printing
    // the long ones whole.
    EXPECT_EQ(answer["error_code"], 11) << body.substr(0, 60);
  }
  // Endpoint fields are checked too, and refused before anything changes.
  EXPECT_EQ(Call("mission/action", "token-a", {{"mission_id", "10"}, {"option_data", "x"}})["error_code"], 11);
  EXPECT_EQ(Call("mission/action", "token-a", {{"option_data", "x"}})["error_code"], 11);
  // The status field must be present, though it may be empty: the next call adds it as "" and is
  // accepted.
  EXPECT_EQ(Call("point/history", "token-a", {{"mission_id", 0}, {"option_data", ""}})["error_code"], 11);
  // No row here shows that the refused mission calls above opened no attempt.
  EXPECT_EQ(Call("point/history", "token-a", {{"mission_id", 0}, {"option_data", ""}, {"status", ""}})["data"].size(),
            0u);
  EXPECT_EQ(Balance("token-a"), 0);
}

TEST_F(PointService, EveryEndpointAnswersItsShapeEvenWhenRefused) {
  // A client can read "data" in the same way whether or not it was refused: list endpoints keep an
  // array, the others do not.
  struct Shape {
    const char* endpoint;
    bool list;
  } shapes[] = {{"app/info", false},
                {"user/info", false},
                {"user/register", false},
                {"mission/get", true},
                {"mission/action", false},
                {"mission/complete", false},
                {"mission/failed", false},
                {"point/history", true},
                {"exchange/history", true},
                {"exchange_info/list", true},
                {"exchange_info/detail", false},
                {"exchange/point", true},
                {"exchange/code", true},
                {"expired/duedate", false},
                {"message/list", true},
                {"banner/action", false},
                {"banner_category/list", true},
                {"banner/detail", false},
                {"banner/list", true},
                {"banner_point/history", true},
                {"banner/search", true},
                {"site_info/list", true},
                {"site_info/detail", false}};
  for (const auto& shape : shapes) {
    int status = 0;
    // An empty object parses but carries no credentials, so each endpoint refuses it with 11
    // before doing any work.
    json answer = Post(shape.endpoint, "{}", &status);
    EXPECT_EQ(status, 200) << shape.endpoint;
    EXPECT_EQ(answer["error_code"], 11) << shape.endpoint;
    EXPECT_EQ(answer["data"].is_array(), shape.list) << shape.endpoint;
  }
  int status = 0;
  // A path that no endpoint serves gets a plain 404 instead of an error code.
  Post("user/nothing", "{}", &status);
  EXPECT_EQ(status, 404);
}

TEST_F(PointService, OversizedBodyIsRefusedAtTheDoor) {
  int status = 0;
  // 200 KiB of spaces is no valid JSON either. Had an endpoint read it, the answer would be status
  // 200 with code 11, so 413 shows that it was stopped earlier.
  Post("user/info", std::string(200 * 1024, ' '), &status);
  EXPECT_EQ(status, 413);
  // Code 22 for an unknown token means that this request got as far as the user lookup.
  EXPECT_EQ(Post("user/info", UserBody("x"))["error_code"], 22) << "the server still serves";
}

TEST_F(PointService, LogNamesCallersWithoutTheirSecrets) {
  Register("token-secret-value");
  Post("app/info", json{{"app_key", kAppKey}, {"app_secret", kAppSecret}});
  // Two approvals of 50 points pay for the exchange of 100, whose code is one more secret to look
  // for.
  Earn("token-secret-value", 20, "a1");
  Earn("token-secret-value", 20, "a2");
  json exchange = Call("exchange/point", "token-secret-value", {{"exchange_info_id", 1}, {"point", 100}});
  ASSERT_EQ(exchange["data"].size(), 1u);
  std::string code = exchange["data"][0]["exchange_code"];
  auto log = Log();
  // With an empty log the loop would check nothing and the test would pass for no reason.
  ASSERT_FALSE(log.empty());
  bool saw_register = false;
  for (const auto& line : log) {
    // Comparing with 0 ties the text to the start of the line, and |= keeps a match found on an
    // earlier line.
    saw_register |= line.find("POST /api/user/register 200 error_code=0 caller=#") == 0;
    for (const std::string& secret :
         {std::string("token-secret-value"), std::string(kAppSecret), std::string(kAppToken), code}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
  EXPECT_TRUE(saw_register);
}

TEST_F(PointService, KeepsPlayersAcrossARestartWithoutSeedingAgain) {
  int user = Register("token-a");
  Earn("token-a", 20, "a1");
  server_.reset();
  // The new seed holds no apps. The calls after the restart still name app 7, so they rely on what
  // the database kept.
  WriteSeed(json{{"apps", json::array()}});
  StartServer();
  EXPECT_EQ(Call("user/info", "token-a")["data"]["user_id"], user);
  EXPECT_EQ(Balance("token-a"), 50);
}

TEST_F(PointService, OfferWallListsSearchesAndTagsActions) {
  Register("token-a");
  // A limit of 0 still returns the banner, so it does not mean "no rows"; a negative start is
  // refused below.
  json list = Call("banner/list", "token-a", {{"start", 0}, {"limit", 0}, {"category_id", 0}, {"platform", 2}});
  ASSERT_EQ(list["data"].size(), 1u);
  EXPECT_EQ(list["data"][0]["banner_category_name"], "apps");
  EXPECT_EQ(
      Call("banner/list", "token-a", {{"start", -1}, {"limit", 0}, {"category_id", 0}, {"platform", 0}})["error_code"],
      11);
  // The keyword is matched literally: "%" and "_" are no wildcards.
  EXPECT_EQ(Call("banner/search", "token-a", {{"keyword", "0%_o"}, {"limit", 5}})["data"].size(), 1u);
  // As a wildcard the underscore would let "1_0" match "100"; taken literally it finds nothing.
  EXPECT_EQ(Call("banner/search", "token-a", {{"keyword", "1_0"}, {"limit", 5}})["data"].size(), 0u);
  // Letters match in either case, on both databases.
  EXPECT_EQ(Call("banner/search", "token-a", {{"keyword", "0%_OF"}, {"limit", 5}})["data"].size(), 1u);
  json action = Call("banner/action", "token-a", {{"banner_id", 1}});
  std::string url = action["data"]["goto_url"];
  // rfind from position 0 can match at the start alone, so this tests a prefix.
  EXPECT_EQ(url.rfind("https://example.com/o?click_id=", 0), 0u) << url;
  json history = Call("banner_point/history", "token-a");
  ASSERT_EQ(history["data"].size(), 1u);
  // What follows the first "=" is the click id. Finding it in the history row ties the link handed
  // out to the action that was recorded.
  EXPECT_EQ(url.substr(url.find('=') + 1), history["data"][0]["optional_data"]);
  EXPECT_EQ(Call("banner/detail", "token-a", {{"banner_id", 9}})["error_code"], 22);
}

}  // namespace
}  // namespace zorbel::server::testing
