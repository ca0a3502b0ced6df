/*
 * Checks how ConfigManager turns a JSON sheet into typed settings and how RequestConfigDataManager
 * fetches such a sheet over HTTP. The first tests hand JSON straight to a ConfigManager and read
 * its getters, which pins the defaults and the value forms each kind of setting accepts. The
 * download tests send a request to a loopback server, pump the HTTP client and scene by hand, and
 * then look at both the settings and the time stamp given to the success callback. They use
 * process-wide instances, so those are reset before and after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "kit/scene/scene_manager.h"
#include "pointsystem/ingame/config/request_config_data_manager.h"
#include "shared/config/build_settings.h"
#include "shared/config/config_manager.h"
#include "support/loopback_server.h"

namespace zorbel {
namespace {

struct ConfigFixture : ::testing::Test {
  ConfigManager config;
  void Sheet(const std::string& json) { config.SetJson(json); }
};

TEST_F(ConfigFixture, NoSheetGivesDefaults) {
  EXPECT_FALSE(config.GetSlotActive());
  EXPECT_TRUE(config.GetShowBanner());
  EXPECT_EQ(config.GetCpeInsteCounts(), (std::vector<int>{5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(config.GetCpeRewardCounts(), config.GetCpeInsteCounts());
  EXPECT_EQ(config.GetSheetName(), "prd_and");
  EXPECT_FLOAT_EQ(config.GetTrapDelay(), 0.7f);
  std::string guide = config.GetGuideLinesText();
  EXPECT_EQ(guide.rfind("・キャンペーンには17歳以上", 0), 0u);
  EXPECT_EQ(std::count(guide.begin(), guide.end(), '\n'), 8);
}

TEST_F(ConfigFixture, UnreadableSheetMeansDefaults) {
  for (const char* bad : {"{not json", "[1,2,3]", "\"text\"", ""}) {
    // A good sheet goes in first, setting the chance to 5. Reading 1 afterwards shows that an
    // unreadable sheet discards the earlier values instead of leaving them in place.
    Sheet(R"({"daily_lottery_chance": 5})");
    Sheet(bad);
    EXPECT_EQ(config.GetDailySlotChance(), 1) << bad;
  }
}

TEST_F(ConfigFixture, ValueFormsPerReader) {
  // Both settings are checked for each row, so a row that names one key also shows the other at
  // its default, 1 or true.
  struct Case {
    const char* sheet;
    int chance;
    bool banner;
  };
  // Whole numbers count as numbers or as text with spaces around them. Fractions and values too
  // large for an int, such as 99999999999, give the default 1. For the banner, the number 0 still
  // gives true, because numbers are not read as flags and the default applies.
  const Case cases[] = {
      {R"({"daily_lottery_chance": "2"})", 2, true},
      {R"({"daily_lottery_chance": 2})", 2, true},
      {R"({"daily_lottery_chance": " -3 "})", -3, true},
      {R"({"daily_lottery_chance": 2.5})", 1, true},
      {R"({"daily_lottery_chance": "3.5"})", 1, true},
      {R"({"daily_lottery_chance": 99999999999})", 1, true},
      {R"({"show_banner": "TRUE"})", 1, true},
      {R"({"show_banner": " False "})", 1, false},
      {R"({"show_banner": false})", 1, false},
      {R"({"show_banner": 1})", 1, true},
      {R"({"show_banner": 0})", 1, true},
      {R"({"show_banner": "yes"})", 1, true},
  };
  for (const auto& c : cases) {
    Sheet(c.sheet);
    EXPECT_EQ(config.GetDailySlotChance(), c.chance) << c.sheet;
    EXPECT_EQ(config.GetShowBanner(), c.banner) << c.sheet;
  }
  // Rates accept text or numbers, and the unreadable "x" leaves the third rate at its default 5. A
  // number given as the sheet name is turned into text.
  Sheet(R"({"slot_lottery_50": "0.25", "slot_lottery_10": 3, "slot_lottery_5": "x", "sheet_name": 12})");
  EXPECT_FLOAT_EQ(config.GetFirstPrizeRate(), 0.25f);
  EXPECT_FLOAT_EQ(config.GetSecondPrizeRate(), 3.0f);
  EXPECT_FLOAT_EQ(config.GetThirdPrizeRate(), 5.0f);
  EXPECT_EQ(config.GetSheetName(), "12");
}

TEST_F(ConfigFixture, SlotActiveNeedsFlagAndAllFourMissionIds) {
  Sheet(R"({"slot_active": true, "lottery50_mission_id": 1, "lottery10_mission_id": 2, "lottery5_mission_id": 3})");
  EXPECT_FALSE(config.GetSlotActive());
  // This sheet has no slot_active key: with all four ids present, a missing flag counts as on.
  Sheet(
      R"({"lottery50_mission_id": 1, "lottery10_mission_id": 2, "lottery5_mission_id": 3, "lottery1_mission_id": 4})");
  EXPECT_TRUE(config.GetSlotActive());
  Sheet(
      R"({"slot_active": false, "lottery50_mission_id": 1, "lottery10_mission_id": 2, "lottery5_mission_id": 3, "lottery1_mission_id": 4})");
  EXPECT_FALSE(config.GetSlotActive());
}

TEST_F(ConfigFixture, ReviewModeFollowsCountryFlagAndVersion) {
  BuildSettings build;
  build.version = "1.2.0";
  BuildSettings::SetCurrent(build);
  bool japan = true;
  // The source captures japan by reference, so the later assignment takes effect without a new
  // source or sheet.
  config.SetIsJapanSource([&] { return japan; });
  Sheet(R"({"review_mode_frag": true, "review_mode_version": "1.2.0"})");
  EXPECT_TRUE(config.GetReviewMode());
  Sheet(R"({"review_mode_frag": true, "review_mode_version": "1.1.0"})");
  EXPECT_FALSE(config.GetReviewMode());
  Sheet(R"({"review_mode_frag": false, "review_mode_version": "1.2.0"})");
  EXPECT_FALSE(config.GetReviewMode());
  // The sheet still holds a false flag here, yet review mode turns on: outside Japan neither the
  // flag nor the version is needed.
  japan = false;
  EXPECT_TRUE(config.GetReviewMode());
  // The build settings are shared by the whole process, so the default goes back in before other
  // tests run.
  BuildSettings::SetCurrent(BuildSettings{});
}

TEST(ParseStrToListInt, SkipsBadPiecesWithWarning) {
  ::testing::internal::CaptureStderr();
  auto got = ConfigManager::ParseStrToListInt("5,x,7");
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(got, (std::vector<int>{5, 7}));
  EXPECT_EQ(err, "Warning: 'x' is not a valid integer and will be skipped.\n");
  ::testing::internal::CaptureStderr();
  // An empty text counts as one empty piece: the list stays empty, but a warning is still printed.
  EXPECT_TRUE(ConfigManager::ParseStrToListInt("").empty());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Warning: '' is not a valid integer and will be skipped.\n");
}

TEST(RequestConfigDataManager, SheetAddressDropsDevAndDots) {
  // The ".dev" ending goes first and then the remaining dots, so com.example.game.dev becomes
  // comexamplegame. The last argument ends up as the nocache value.
  std::string url = RequestConfigDataManager::SheetUrl("http://host/", "com.example.game.dev", "boxa1_a", 42);
  EXPECT_EQ(url, "http://host/comexamplegame/config_boxa1_a.json?nocache=42");
  // A name from the remote configuration stays one path segment.
  EXPECT_EQ(RequestConfigDataManager::SheetUrl("http://host/", "com.example.game", "../x?y#z", 7),
            "http://host/comexamplegame/config_..%2Fx%3Fy%23z.json?nocache=7");
}

// Drives the persistent services through real frames against a loopback host.
struct DownloadFixture : ::testing::Test {
  kit::testing::LoopbackServer host;
  // RequestDataManager is given a pointer to this client, so it is reset in TearDown, while the
  // client still exists.
  kit::HttpClient http;
  RequestConfigDataManager* sheet = nullptr;
  void SetUp() override {
    kit::SceneManager::Main().Clear();
    ConfigManager::ResetForTests();
    RequestDataManager::ResetForTests();
    RequestConfigDataManager::ResetForTests();
    kit::SceneManager::Main().Register("T", [](kit::Scene&) {});
    kit::SceneManager::Main().LoadScene("T");
    // One frame of zero length runs after the load and before ActiveScene() is used to create the
    // object below.
    kit::SceneManager::Main().Update(0);
    BuildSettings build;
    build.application_identifier = "com.example.zorbel.dev";
    build.data_host_base_url = host.Url("/data/");
    BuildSettings::SetCurrent(build);
    RequestDataManager::Instance()->SetHttpClient(&http);
    sheet = kit::SceneManager::Main().ActiveScene()->CreateObject("RequestConfigDataManager")
                ->AddComponent<RequestConfigDataManager>(*RequestDataManager::Instance(), *ConfigManager::Instance());
  }
  void TearDown() override {
    // The scene is cleared first because its component was built on the two manager instances that
    // are reset next.
    kit::SceneManager::Main().Clear();
    ConfigManager::ResetForTests();
    RequestDataManager::ResetForTests();
    RequestConfigDataManager::ResetForTests();
    BuildSettings::SetCurrent(BuildSettings{});
  }
  template <class Pred>
  void RunUntil(Pred done) {
    // The limit is in real time, while the kit clock moves one fixed frame per turn. Reaching it
    // raises no failure here, so callers must check their result after the loop.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
      http.Wait(20);
      http.Poll();
      kit::Clock::Main().Advance(kit::Clock::kFixedFrameSeconds);
      kit::SceneManager::Main().Update(kit::Clock::Main().DeltaTime());
    }
  }
};

TEST_F(DownloadFixture, LoadsOnceAndAnswersLaterRequestsFromStoredStamp) {
  host.On("GET", "/data/comexamplezorbel/config_def.json", [](const auto&) {
    kit::testing::LoopbackServer::Reply r;
    r.body = R"({"daily_lottery_chance": 4})";
    r.headers = {{"Date", "Tue, 22 Dec 2026 10:00:00 GMT"}};
    return r;
  });
  std::optional<DateTime> first, second;
  sheet->Request(
      "def", [&](DateTime t) { first = t; }, [] { FAIL(); });
  RunUntil([&] { return first.has_value(); });
  ASSERT_TRUE(first);
  EXPECT_EQ(ConfigManager::Instance()->GetDailySlotChance(), 4);
  // The stamp comes from the server's Date header, not from the local clock.
  EXPECT_EQ(*first, *RequestDataManager::ParseHttpDate("Tue, 22 Dec 2026 10:00:00 GMT"));
  // No RunUntil follows this request, so its callback has to run before Request returns.
  sheet->Request(
      "def", [&](DateTime t) { second = t; }, [] { FAIL(); });
  EXPECT_EQ(second, first);  // at once, no second download
  EXPECT_EQ(host.Received().size(), 1u);
  EXPECT_EQ(host.Received()[0].query.rfind("nocache=", 0), 0u);
}

TEST_F(DownloadFixture, FailureLogsAndKeepsNoState) {
  bool failed = false;
  ::testing::internal::CaptureStderr();
  // The host has no handler for this sheet, so the request must end in the failure callback. The
  // capture stays open until then to catch the log line.
  sheet->Request(
      "missing", [](DateTime) { FAIL(); }, [&] { failed = true; });
  RunUntil([&] { return failed; });
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(failed);
  EXPECT_NE(err.find("Request Error: "), std::string::npos);
  EXPECT_FALSE(sheet->AlreadyLoaded());
  EXPECT_EQ(ConfigManager::Instance()->GetDailySlotChance(), 1);
}

TEST_F(DownloadFixture, MissingOrBadDateFallsBackToLocalTime) {
  host.On("GET", "/data/comexamplezorbel/config_def.json", [](const auto&) {
    kit::testing::LoopbackServer::Reply r;
    r.body = "{}";
    r.headers = {{"Date", "yesterday"}};
    return r;
  });
  // The limit lies one second back so that a stamp cut to whole seconds would still pass.
  auto before = std::chrono::system_clock::now() - std::chrono::seconds(1);
  std::optional<DateTime> stamp;
  sheet->Request(
      "def", [&](DateTime t) { stamp = t; }, [] { FAIL(); });
  RunUntil([&] { return stamp.has_value(); });
  ASSERT_TRUE(stamp);
  EXPECT_GE(*stamp, before);
}

}  // namespace
}  // namespace zorbel
