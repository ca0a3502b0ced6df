// Request bodies and answer decoding, through the facade, against a loopback
// responder.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pointsystem/client/ps_test_harness.h"
#include "support/loopback_server.h"

namespace {

using kit::testing::LoopbackServer;
using Qz::PointSystem::QzPointSystem;

// Answers every point-service path with an envelope whose `data` is absent,
// so each call succeeds with default data.
class WireTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test and runs this before its body, so answers
  // changed by one test do not carry over to the next.
  void SetUp() override {
    for (const char* path : kPaths) {
      server.On("POST", std::string("/") + path, [](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{200, R"({"error_code":0})", "application/json", {}};
      });
    }
  }

  // Registers the token "tok-1" in the store and initialises in development mode.
  void InitializeWithToken() {
    // The token has to be stored before Initialize, which loads it. The harness constructor has
    // already switched the store to memory by then. Without the token the user info row would send
    // nothing and the body checks would find no "tok-1".
    kit::PlayerPrefs::SetString("Qz_PS_ClientToken", "tok-1");
    harness.ps->Initialize(true);
  }

  // Gives one path a body of its own in place of the default set by SetUp. The path is written
  // without its leading slash, as in kPaths. The handler copies the body because it outlives this
  // call.
  void Answer(const std::string& path, const std::string& body) {
    server.On("POST", "/" + path, [body](const LoopbackServer::Request&) {
      return LoopbackServer::Reply{200, body, "application/json", {}};
    });
  }

  // Written without a leading slash, the form in which the client names its URLs; SetUp adds the
  // slash. A new endpoint needs an entry here before a row of the body table can wait for its
  // callback.
  static constexpr const char* kPaths[] = {"api/app/info",
                                           "api/user/info",
                                           "api/user/register",
                                           "api/mission/get",
                                           "api/mission/action",
                                           "api/mission/complete",
                                           "api/mission/failed",
                                           "api/point/history",
                                           "api/exchange/history",
                                           "api/exchange_info/list",
                                           "api/exchange_info/detail",
                                           "api/exchange/point",
                                           "api/exchange/code",
                                           "api/expired/duedate",
                                           "api/message/list",
                                           "api/banner/action",
                                           "api/banner_category/list",
                                           "api/banner/detail",
                                           "api/banner/list",
                                           "api/banner_point/history",
                                           "api/banner/search",
                                           "api/site_info/list",
                                           "api/site_info/detail"};

  // Declared before the harness, whose initialiser asks for its URL. Destruction runs the other
  // way round, so the client is gone before the server stops.
  LoopbackServer server;
  zorbel::testing::PointSystemHarness harness{server.Url("/")};
};

// The calls have callbacks with different result types. Each `send` wraps its own and passes on
// only the fact that it was called, so that all of them fit one table. `path` has the leading
// slash the server sees, and `body` is the exact text expected.
struct BodyCase {
  const char* name;
  std::function<void(QzPointSystem&, std::function<void()> done)> send;
  const char* path;
  const char* body;
};

// The common fields without braces, so that a row can put its own fields after them. It is a macro
// because adjacent string literals are joined only at compile time: "{" COMMON "}" becomes one
// literal. App id 3 and "token-3" come from the harness's development content, "tok-1" from
// InitializeWithToken.
#define COMMON R"("app_id":3,"app_token":"token-3","client_token":"tok-1")"

// Most rows begin with the common fields, but AppInfo sends the key and the secret instead, and
// MessageList and both SiteInfo calls send the app id without any token. Arguments left out by a
// shorter overload still appear, as 0 or "": the unfiltered point history carries "mission_id":0.
// The callbacks copy `done`, since the send returns before the answer arrives. The expected texts
// are raw literals, so each backslash is one on the wire; quotes and backslashes are escaped while
// Japanese text stays as it is.
const BodyCase kBodyCases[] = {
    {"AppInfo", [](QzPointSystem& ps, auto done) { ps.SendAppInfo([=](auto&) { done(); }); }, "/api/app/info",
     R"({"app_key":"key-3","app_secret":"secret-3"})"},
    {"UserInfo", [](QzPointSystem& ps, auto done) { ps.SendUserInfo([=](auto&) { done(); }); }, "/api/user/info",
     "{" COMMON "}"},
    {"UserRegisterWithoutPlayerId", [](QzPointSystem& ps, auto done) { ps.SendUserRegister([=](auto&) { done(); }); },
     "/api/user/register", "{" COMMON R"(,"player_id":""})"},
    {"UserRegisterWithPlayerId",
     [](QzPointSystem& ps, auto done) { ps.SendUserRegister("p9", [=](auto&) { done(); }); }, "/api/user/register",
     "{" COMMON R"(,"player_id":"p9"})"},
    {"MissionGet", [](QzPointSystem& ps, auto done) { ps.SendMissionGet([=](auto&) { done(); }); }, "/api/mission/get",
     "{" COMMON "}"},
    {"MissionAction", [](QzPointSystem& ps, auto done) { ps.SendMissionAction(5, "opt", [=](auto&) { done(); }); },
     "/api/mission/action", "{" COMMON R"(,"mission_id":5,"option_data":"opt"})"},
    {"MissionComplete", [](QzPointSystem& ps, auto done) { ps.SendMissionComplete(5, "opt", [=](auto&) { done(); }); },
     "/api/mission/complete", "{" COMMON R"(,"mission_id":5,"option_data":"opt"})"},
    {"MissionFailed", [](QzPointSystem& ps, auto done) { ps.SendMissionFailed(6, "o2", [=](auto&) { done(); }); },
     "/api/mission/failed", "{" COMMON R"(,"mission_id":6,"option_data":"o2"})"},
    {"PointHistoryUnfiltered", [](QzPointSystem& ps, auto done) { ps.SendPointHistory([=](auto&) { done(); }); },
     "/api/point/history", "{" COMMON R"(,"mission_id":0,"option_data":"","status":""})"},
    {"PointHistoryByMission", [](QzPointSystem& ps, auto done) { ps.SendPointHistory(7, [=](auto&) { done(); }); },
     "/api/point/history", "{" COMMON R"(,"mission_id":7,"option_data":"","status":""})"},
    {"PointHistoryByStatus",
     [](QzPointSystem& ps, auto done) { ps.SendPointHistory(7, "occurrence", [=](auto&) { done(); }); },
     "/api/point/history", "{" COMMON R"(,"mission_id":7,"option_data":"","status":"occurrence"})"},
    {"PointHistoryByAll",
     [](QzPointSystem& ps, auto done) { ps.SendPointHistory(7, "k", "approval", [=](auto&) { done(); }); },
     "/api/point/history", "{" COMMON R"(,"mission_id":7,"option_data":"k","status":"approval"})"},
    {"ExchangeHistory", [](QzPointSystem& ps, auto done) { ps.SendExchangeHistory([=](auto&) { done(); }); },
     "/api/exchange/history", "{" COMMON "}"},
    {"ExchangeInfoList", [](QzPointSystem& ps, auto done) { ps.SendExchangeInfoList([=](auto&) { done(); }); },
     "/api/exchange_info/list", "{" COMMON "}"},
    {"ExchangeInfoDetail", [](QzPointSystem& ps, auto done) { ps.SendExchangeInfoDetail(2, [=](auto&) { done(); }); },
     "/api/exchange_info/detail", "{" COMMON R"(,"exchange_info_id":2})"},
    {"ExchangePoint", [](QzPointSystem& ps, auto done) { ps.SendExchangePoint(2, 100, [=](auto&) { done(); }); },
     "/api/exchange/point", "{" COMMON R"(,"exchange_info_id":2,"point":100})"},
    {"ExchangeCode", [](QzPointSystem& ps, auto done) { ps.SendExchangeCode([=](auto&) { done(); }); },
     "/api/exchange/code", "{" COMMON "}"},
    {"ExpiredDueDate", [](QzPointSystem& ps, auto done) { ps.SendExpiredDueDate([=](auto&) { done(); }); },
     "/api/expired/duedate", "{" COMMON "}"},
    {"MessageList", [](QzPointSystem& ps, auto done) { ps.SendMessageList([=](auto&) { done(); }); },
     "/api/message/list", R"({"app_id":3})"},
    {"BannerCategoryList", [](QzPointSystem& ps, auto done) { ps.SendBannerCategoryList([=](auto&) { done(); }); },
     "/api/banner_category/list", "{" COMMON "}"},
    {"BannerList", [](QzPointSystem& ps, auto done) { ps.SendBannerList(1, 20, 4, 2, [=](auto&) { done(); }); },
     "/api/banner/list", "{" COMMON R"(,"start":1,"limit":20,"category_id":4,"platform":2})"},
    {"BannerSearchEscapesText",
     [](QzPointSystem& ps, auto done) { ps.SendBannerSearch("日本 \"q\"\\", 5, [=](auto&) { done(); }); },
     "/api/banner/search", "{" COMMON R"(,"keyword":"日本 \"q\"\\","limit":5})"},
    {"BannerDetail", [](QzPointSystem& ps, auto done) { ps.SendBannerDetail(8, [=](auto&) { done(); }); },
     "/api/banner/detail", "{" COMMON R"(,"banner_id":8})"},
    {"BannerAction", [](QzPointSystem& ps, auto done) { ps.SendBannerAction(8, [=](auto&) { done(); }); },
     "/api/banner/action", "{" COMMON R"(,"banner_id":8})"},
    {"BannerPointHistory", [](QzPointSystem& ps, auto done) { ps.SendBannerPointHistory([=](auto&) { done(); }); },
     "/api/banner_point/history", "{" COMMON "}"},
    {"SiteInfoList", [](QzPointSystem& ps, auto done) { ps.SendSiteInfoList([=](auto&) { done(); }); },
     "/api/site_info/list", R"({"app_id":3})"},
    {"SiteInfoDetail", [](QzPointSystem& ps, auto done) { ps.SendSiteInfoDetail(9, [=](auto&) { done(); }); },
     "/api/site_info/detail", R"({"app_id":3,"site_info_id":9})"},
};

// All rows run on one client and one server, so this also shows that a request carries nothing
// over from the one before it.
TEST_F(WireTest, EveryRequestIsOneJsonPostWithItsKeysInOrder) {
  InitializeWithToken();
  for (const auto& c : kBodyCases) {
    SCOPED_TRACE(c.name);
    // The server's list grows over the whole loop. The count taken here lets the check below prove
    // that this call added exactly one request, not none and not two.
    const size_t before = server.Received().size();
    bool called = false;
    c.send(*harness.ps, [&called] { called = true; });
    // Waiting for the callback before the next row keeps requests from overlapping, so the newest
    // entry belongs to this row.
    ASSERT_TRUE(harness.PumpUntil([&] { return called; }));
    const auto received = server.Received();
    ASSERT_EQ(received.size(), before + 1);
    const auto& request = received.back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, c.path);
    // Compared as text and not as parsed JSON, so a changed key order or an added space fails as
    // well.
    EXPECT_EQ(request.body, c.body);
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    // The app and client tokens travel in the body, not in this header; the empty string means
    // that it did not arrive.
    EXPECT_EQ(request.Header("Authorization"), "");
  }
  // Checked once after the loop, since the lists collect errors from all rows.
  EXPECT_TRUE(harness.requestErrorList.empty());
  EXPECT_TRUE(harness.psErrorList.empty());
}

// Compares the complete set of header names, so a default that an HTTP library might add, such as
// User-Agent or Accept, would fail the test.
TEST_F(WireTest, EveryRequestCarriesOnlyItsContentTypeAndFraming) {
  InitializeWithToken();
  // Lower-case and in alphabetical order, as HeaderNames() has to return them for the vectors to
  // be equal.
  const std::vector<std::string> expected = {"content-length", "content-type", "host"};
  for (const auto& c : kBodyCases) {
    SCOPED_TRACE(c.name);
    bool called = false;
    c.send(*harness.ps, [&called] { called = true; });
    ASSERT_TRUE(harness.PumpUntil([&] { return called; }));
    const auto request = server.Received().back();
    EXPECT_EQ(request.HeaderNames(), expected);
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
  }
}

// Turns a callback-style send into a plain return value by pumping frames until the callback has
// stored its result. Callers name Result explicitly, because it cannot be deduced from the lambda
// they pass. On a time-out the failure is recorded but the test goes on with a default Result, so
// list tests assert the size before they index.
template <class Result>
Result Await(zorbel::testing::PointSystemHarness& harness,
             const std::function<void(std::function<void(const Result&)>)>& send) {
  // An optional, so that an empty list or a record of defaults still counts as an answer.
  std::optional<Result> got;
  send([&got](const Result& r) { got = r; });
  EXPECT_TRUE(harness.PumpUntil([&] { return got.has_value(); }));
  return got.value_or(Result{});
}

TEST_F(WireTest, ListAnswersDecodeWithDefaultsForMissingKeysAndUnknownKeysIgnored) {
  InitializeWithToken();
  // Unknown keys sit at two levels, "extra" in the envelope and the nested object "surprise" in a
  // record, and neither may upset the decoding. The second mission has only its id.
  Answer("api/mission/get", R"({"error_code":0,"extra":true,"data":[
      {"mission_id":4,"mission_name":"合体","point":10,"cycle_type":"daily","cycle_max_completes":3,
       "image_path":"i.png","remarks":"r","approval_period":"p","approval_method":"m",
       "from_date":"2024/01/01","to_date":"2024/12/31","surprise":{"a":1}},
      {"mission_id":5}]})");
  auto missions = Await<std::vector<Qz::PointSystem::MissionGet::MissionGetResult>>(
      harness, [&](auto cb) { harness.ps->SendMissionGet(cb); });
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0].MissionId(), 4);
  EXPECT_EQ(missions[0].MissionName(), "合体");
  EXPECT_EQ(missions[0].CycleMaxCompletes(), 3);
  EXPECT_EQ(missions[0].ToDate(), "2024/12/31");
  EXPECT_EQ(missions[1].MissionId(), 5);
  // Absent keys leave the defaults of a new record, 0 and the empty text; nothing is taken over
  // from the first mission.
  EXPECT_EQ(missions[1].Point(), 0);
  EXPECT_EQ(missions[1].MissionName(), "");
}

// The result type of each call decides which shape of `data` it expects. Exchanging points answers
// with an array even for a single exchange, while the offer detail and mission completion answer
// with a bare object.
TEST_F(WireTest, SingleAndListShapesDecodePerEndpoint) {
  InitializeWithToken();
  Answer(
      "api/exchange/point",
      R"({"error_code":0,"data":[{"user_id":1,"exchange_id":9,"exchange_info_id":2,"point":100,"exchange_code":"GIFT-1"}]})");
  Answer("api/exchange_info/detail",
         R"({"error_code":0,"data":{"exchange_info_id":2,"exchange_info_name":"Store","exchange_enable":1}})");
  Answer("api/mission/complete", R"({"error_code":0,"data":{"mission_id":5,"point":10,"status":"approval"}})");

  auto exchanged = Await<std::vector<Qz::PointSystem::ExchangePoint::ExchangePointResult>>(
      harness, [&](auto cb) { harness.ps->SendExchangePoint(2, 100, cb); });
  // Stops the test here if decoding gave no element, as the next lines index the first one.
  ASSERT_EQ(exchanged.size(), 1u);
  EXPECT_EQ(exchanged[0].ExchangeCode(), "GIFT-1");
  EXPECT_EQ(exchanged[0].ExchangeId(), 9);

  auto offer = Await<Qz::PointSystem::ExchangeInfoDetail::ExchangeInfoDetailResult>(
      harness, [&](auto cb) { harness.ps->SendExchangeInfoDetail(2, cb); });
  EXPECT_EQ(offer.ExchangeInfoName(), "Store");
  EXPECT_EQ(offer.ExchangeEnable(), 1);

  auto completed = Await<Qz::PointSystem::MissionComplete::MissionCompleteResult>(
      harness, [&](auto cb) { harness.ps->SendMissionComplete(5, "k", cb); });
  EXPECT_EQ(completed.Status(), "approval");
  // The answer has no code, so the field stays empty while the rest of the record is filled.
  EXPECT_EQ(completed.Code(), "");
}

// The client reads the name from "site_neme". The second record uses the ordinary spelling, which
// counts as an unknown key, so its name stays empty. Correcting the key in the client alone would
// lose the names in answers that use the odd spelling.
TEST_F(WireTest, SiteNameTravelsOnlyUnderItsMisspelledKey) {
  InitializeWithToken();
  Answer("api/site_info/list",
         R"({"error_code":0,"data":[{"site_info_id":1,"site_neme":"A"},{"site_info_id":2,"site_name":"B"}]})");
  auto sites = Await<std::vector<Qz::PointSystem::SiteInfoList::SiteInfoListResult>>(
      harness, [&](auto cb) { harness.ps->SendSiteInfoList(cb); });
  ASSERT_EQ(sites.size(), 2u);
  EXPECT_EQ(sites[0].SiteName(), "A");
  EXPECT_EQ(sites[1].SiteName(), "");
}

}  // namespace
