// Hostile answers as a player's game meets them: the game talks to
// zorbel-server through the tests' fault proxy, which answers one path
// itself with something a hostile server or a party on the (plain-http)
// path may send. After each, the game is still running, shows what it shows
// after any failed request, and goes on to the puzzle (after the player's
// "リトライ" where the Load scene offers it). One game per row.
//
// With ZORBEL_E2E_SCREENSHOTS=DIR the game draws its frames and each row
// saves what the player sees once the answer has come, as DIR/hostile-<row>.png.
#include <cstdlib>

#include "e2e/point_system_e2e.h"
#include "support/fault_proxy.h"
#include "support/hostile_answers.h"

namespace zorbel::e2e {
namespace {

using kit::testing::FaultProxy;
using kit::testing::ForgedAnswer;

enum class Then {
  Main,        // the game reaches the puzzle as if the request had failed
  RetryToMain  // the Load scene's error screen; its retry (the answer now good) reaches the puzzle
};

struct HostileCase {
  const char* name;
  const char* path;
  ForgedAnswer answer;
  Then then;
  bool laterLaunch = false;  // not the first launch, so that the house advert is asked for
  // A second path forged too (the house advert's picture); "%PROXY%" in the
  // first answer stands for the proxy's address.
  const char* secondPath = nullptr;
  ForgedAnswer second = {};
};
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

ForgedAnswer Json(std::string body) { return {200, {{"Content-Type", "application/json"}}, std::move(body)}; }
ForgedAnswer Endless() { return {200, {{"Content-Type", "application/json"}}, std::string(64 * 1024, '['), true}; }

const HostileCase kCases[] = {
    // 200 KB: stopped by the answer's size limit before any parsing.
    {"house_ad_nested_100000_deep", "/housead/", Json(kit::testing::DeepHouseAdAnswer(100000)), Then::Main, true},
    // 60 KB, within the size limit: stopped by the nesting limit.
    {"house_ad_nested_30000_deep", "/housead/", Json(kit::testing::DeepHouseAdAnswer(30000)), Then::Main, true},
    {"house_ad_endless", "/housead/", Endless(), Then::Main, true},
    {"house_ad_picture_16384_square", "/housead/",
     Json(R"({"app_url":"https://example.com/app","image_url":"%PROXY%/hostile.png"})"), Then::Main, true,
     "/hostile.png", {200, {{"Content-Type", "image/png"}}, kit::testing::PngClaiming(16384, 16384)}},
    {"consent_message_6_6_mb", "/apps/tracking/",
     Json(R"({"country_code":"JP","message":")" + std::string(6600 * 1024, 'a') + R"("})"), Then::Main},
    {"consent_message_5_kb", "/apps/tracking/",
     Json(R"({"country_code":"JP","message":")" + std::string(5 * 1024, 'a') + R"("})"), Then::Main},
    {"remote_config_gzip_bomb", "/apps/remote_config/",
     {200,
      {{"Content-Type", "application/json"}, {"Content-Encoding", "gzip"}},
      kit::testing::Gzip("{\"a\":\"" + std::string(64u << 20, ' ') + "\"}")},
     Then::Main},
    {"mission_sheet_garbage", "/comexamplezorbel/mission_prd_and_1.0.0.json", Json("\x1f\x8b garbage, not a sheet"),
     Then::RetryToMain},
    {"mission_sheet_endless", "/comexamplezorbel/mission_prd_and_1.0.0.json", Endless(), Then::RetryToMain},
    {"point_service_endless", "/api/user/register", Endless(), Then::RetryToMain},
};

class HostileAnswers : public ::testing::TestWithParam<HostileCase> {
 public:
  TestDir dir;
};

bool InMain(const json& s) { return s.value("scenes", json::array()) == json::array({"Main"}); }
bool LoadFailed(const json& s) { return s.contains("load") && s["load"].value("status", "") == "failed"; }

TEST_P(HostileAnswers, TheGameKeepsRunningAndGoesOn) {
  const HostileCase& c = GetParam();
  ServerProcess server(dir.path / "server.sqlite", CopySeed(dir.path));
  ASSERT_TRUE(server.Ready());
  FaultProxy proxy(server.Port());
  ForgedAnswer answer = c.answer;
  if (auto at = answer.body.find("%PROXY%"); at != std::string::npos) answer.body.replace(at, 7, proxy.Url());
  proxy.Forge(c.path, answer);
  if (c.secondPath) proxy.Forge(c.secondPath, c.second);
  const fs::path data = dir.path / "data";
  if (c.laterLaunch) {
    kit::testing::ChildProcess prefs(
        {ZORBEL_EXE, "prefs", "set", "IsFirstLaunch", "1", "--type", "int", "--data-dir", data.string()});
    ASSERT_EQ(prefs.Wait(), 0);
  }
  const char* shots = std::getenv("ZORBEL_E2E_SCREENSHOTS");
  GameProcess game(data, proxy.Url("/"), {}, shots != nullptr);

  ASSERT_TRUE(game.WaitFor([](const json& s) { return InMain(s) || LoadFailed(s); }, std::chrono::seconds(60)))
      << "the game neither reached the puzzle nor offered a retry";
  if (c.then == Then::RetryToMain) {
    ASSERT_TRUE(LoadFailed(game.State())) << "a failed download shows the Load scene's error";
    EXPECT_FALSE(game.Node("LoadRetryButton").is_null());
    if (shots) game.Send({{"cmd", "screenshot"}, {"path", std::string(shots) + "/hostile-" + c.name + ".png"}});
    proxy.Clear(c.path);
    ASSERT_TRUE(game.Click("LoadRetryButton"));
  }
  ASSERT_TRUE(game.ReachMain(std::chrono::seconds(60)));
  if (c.laterLaunch) {
    ASSERT_TRUE(game.WaitFor([](const json& s) { return s["ads"]["house_ad"] == "closed"; }))
        << "the advert closes unseen";
    EXPECT_TRUE(game.Node("HouseAdImage").is_null());
  }
  if (shots && c.then == Then::Main)
    game.Send({{"cmd", "screenshot"}, {"path", std::string(shots) + "/hostile-" + c.name + ".png"}});
  EXPECT_GE(proxy.Spoiled(c.path), 1) << "the hostile answer was asked for";
  if (c.secondPath) {
    EXPECT_GE(proxy.Spoiled(c.secondPath), 1) << "the hostile picture was asked for";
  }
  EXPECT_EQ(game.Settled()["puzzle"]["balls"].size(), 40u) << "the puzzle plays";
  EXPECT_EQ(game.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileAnswers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HostileCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace zorbel::e2e
