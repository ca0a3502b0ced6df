// The launch as a player meets it: the consent dialog of a region with a
// consent message, a region without one, the URL switch, the first-launch
// report, the review request and the reminder notification, each run against
// a zorbel-server whose seed the test patches.
#include <fstream>
#include <sstream>

#include "e2e/point_system_e2e.h"
#include "support/fault_proxy.h"

namespace zorbel::e2e {
namespace {

constexpr const char* kConsentText = "%D_NAME% would like to measure how you play. Do you agree?";

// The lines of analytics.jsonl, parsed.
std::vector<json> Journal(const fs::path& data) {
  // A file that doesn't exist yields no lines, so a count of 0 also holds when nothing was ever
  // journalled.
  std::vector<json> lines;
  std::ifstream in(data / "analytics.jsonl");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(json::parse(line));
  return lines;
}

// Counts the lines with this sdk and call. When `values` is given, the line's values must satisfy
// it too; the default null function accepts them all. Two design_event lines with the ids
// "dl_version:1.0.0" and "test_name:x" count as 2 without a filter and as 1 with a filter on the
// first id.
int CountCalls(const std::vector<json>& journal, const std::string& sdk, const std::string& call,
               const std::function<bool(const json&)>& values = nullptr) {
  int n = 0;
  for (const json& line : journal)
    if (line["sdk"] == sdk && line["call"] == call && (!values || values(line["values"]))) ++n;
  return n;
}

// Counts lines that aren't empty; a missing file counts as 0.
int CountLines(const fs::path& path) {
  std::ifstream in(path);
  int n = 0;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) ++n;
  return n;
}

class LaunchE2e : public ::testing::Test {
 public:
  // A server whose region check answers `message` and whose settings sheets
  // carry `sheet`.
  void StartServer(const std::string& message, const json& sheet = json::object()) {
    seed = CopySeed(dir.path);
    json region = ReadJson(seed / "region.json");
    region["default"]["message"] = message;
    WriteJson(seed / "region.json", region);
    UpdateSettingsSheets(seed, sheet);
    server = std::make_unique<ServerProcess>(dir.path / "server.sqlite", seed);
    ASSERT_TRUE(server->Ready());
  }
  void StartGame(std::vector<std::string> extra = {}) {
    extra.insert(extra.end(), {"--language", "ja"});
    game = std::make_unique<GameProcess>(data(), proxy ? proxy->Url("/") : server->Url(), extra);
  }
  fs::path data() const { return dir.path / "data"; }
  json Consent() { return game->State()["consent"]; }
  bool DialogOpen() { return Consent().value("dialog_open", false); }
  // Quits the game and starts it again on the same data folder.
  void Restart(std::vector<std::string> extra = {}) {
    ASSERT_EQ(game->Quit(), 0);
    StartGame(std::move(extra));
  }

  TestDir dir;
  fs::path seed;
  std::unique_ptr<ServerProcess> server;
  std::unique_ptr<kit::testing::FaultProxy> proxy;
  std::unique_ptr<GameProcess> game;
};

TEST_F(LaunchE2e, AConsentMessageShowsTheDialogAndDisagreeingStartsEveryToolOptedOut) {
  StartServer(kConsentText);
  StartGame();
  ASSERT_TRUE(game->WaitFor([](const json& s) { return s["consent"].value("dialog_open", false); }));
  EXPECT_EQ(game->State()["scenes"], json::array({"Launch"})) << "the launch waits for the choice";
  EXPECT_EQ(game->Node("ConsentAgreeButton")["text"], "同意する");
  EXPECT_EQ(game->Node("ConsentDisagreeButton")["text"], "同意しない");
  game->Step(120);
  EXPECT_TRUE(DialogOpen()) << "nothing decides but the player";
  // Consent first: the advert layer asks for nothing and shows nothing
  // until the choice is in.
  json ads = game->State()["ads"];
  EXPECT_EQ(ads["banner"], false);
  EXPECT_EQ(ads["requests"], 0);
  EXPECT_EQ(ads["privacy"]["do_not_sell"], nullptr);
  EXPECT_NE(ads["mediation"], "initialised");
  EXPECT_TRUE(game->Node("AdBanner").is_null());

  ASSERT_TRUE(game->Click("ConsentDisagreeButton"));
  ASSERT_TRUE(game->ReachMain());
  json consent = Consent();
  EXPECT_EQ(consent["approved"], false);
  EXPECT_EQ(consent["dialog_shown"], true);
  for (const char* tool : {"social", "analytics", "mediation", "attribution"}) EXPECT_EQ(consent[tool], false) << tool;
  ASSERT_TRUE(game->WaitFor([](const json& s) { return s["ads"]["banner"] == true; }));
  EXPECT_EQ(game->State()["ads"]["privacy"], json({{"do_not_sell", true}, {"has_user_consent", false},
                                                   {"personalised", false}}))
      << "the mediation layer holds the choice";

  auto journal = Journal(data());
  EXPECT_EQ(CountCalls(journal, "social", "set_auto_log_app_events_enabled",
                       [](const json& v) { return v["enabled"] == false; }),
            1);
  EXPECT_EQ(CountCalls(journal, "analytics", "set_enabled_event_submission",
                       [](const json& v) { return v["enabled"] == false; }),
            1);
  EXPECT_EQ(CountCalls(journal, "mediation", "set_do_not_sell", [](const json& v) { return v["do_not_sell"] == true; }),
            1);
  EXPECT_EQ(CountCalls(journal, "attribution", "opt_out"), 1);
  // Opted out: nothing after the opt-out reaches the analytics SDK or the social SDK.
  EXPECT_EQ(CountCalls(journal, "analytics", "design_event"), 0);
  EXPECT_EQ(CountCalls(journal, "social", "activate_app"), 0);
  EXPECT_EQ(CountCalls(journal, "attribution", "connect"), 0);

  // The next start uses the stored decision: no dialog, no region check.
  Restart();
  ASSERT_TRUE(game->ReachMain());
  consent = Consent();
  EXPECT_EQ(consent["region_checks"], 0);
  EXPECT_EQ(consent["analytics"], false);
  EXPECT_EQ(game->Quit(), 0);
}

// A region check that fails is no consent: the run tracks nothing (every
// tool undecided, adverts without personalisation) and stores nothing, so the
// next start asks again and the dialog comes.
TEST_F(LaunchE2e, AFailedRegionCheckTracksNothingAndTheNextStartAsksAgain) {
  StartServer(kConsentText);
  proxy = std::make_unique<kit::testing::FaultProxy>(server->Port());
  proxy->Inject("/apps/tracking/", kit::testing::Fault::Refuse);
  StartGame();
  ASSERT_TRUE(game->ReachMain());
  json consent = Consent();
  EXPECT_EQ(consent["region_checks"], 1);
  EXPECT_EQ(consent["dialog_shown"], false);
  for (const char* tool : {"social", "analytics", "mediation", "attribution"})
    EXPECT_EQ(consent[tool], nullptr) << tool;
  ASSERT_TRUE(game->WaitFor([](const json& s) { return s["ads"]["banner"] == true; }));
  EXPECT_EQ(game->State()["ads"]["privacy"]["personalised"], false);
  // The player plays on: a merge, which would send design events when tracked.
  json a, b;
  ASSERT_TRUE(GameProcess::FindPair(game->Settled(), a, b));
  game->Drag(a, b);
  game->Settled();
  auto journal = Journal(data());
  EXPECT_EQ(CountCalls(journal, "analytics", "design_event"), 0);
  EXPECT_EQ(CountCalls(journal, "social", "activate_app"), 0);
  EXPECT_EQ(CountCalls(journal, "attribution", "connect"), 0);
  EXPECT_EQ(CountCalls(journal, "mediation", "set_has_user_consent",
                       [](const json& v) { return v["has_user_consent"] == true; }),
            0);

  proxy->ClearAll();
  Restart();
  ASSERT_TRUE(game->WaitFor([](const json& s) { return s["consent"].value("dialog_open", false); }));
  EXPECT_EQ(Consent()["region_checks"], 1);
  ASSERT_TRUE(game->Click("ConsentAgreeButton"));
  ASSERT_TRUE(game->ReachMain());
  EXPECT_EQ(Consent()["analytics"], true);
  EXPECT_EQ(game->Quit(), 0);
}

TEST_F(LaunchE2e, ABlankMessageShowsNoDialogAndStoresApproval) {
  // Only white space, which has to count as no message although the string isn't empty.
  StartServer(" \n ");
  StartGame();
  // Collected over every state the wait looks at, because a dialog that opened and closed again on
  // the way would not show in the final state.
  bool dialogSeen = false;
  ASSERT_TRUE(game->WaitFor([&dialogSeen](const json& s) {
    dialogSeen = dialogSeen || s["consent"].value("dialog_open", false);
    return s.value("scenes", json::array()) == json::array({"Main"});
  }));
  EXPECT_FALSE(dialogSeen);
  json consent = Consent();
  EXPECT_EQ(consent["approved"], true);
  EXPECT_EQ(consent["dialog_shown"], false) << "the check repeats at the next start";
  EXPECT_EQ(consent["region_checks"], 1);
  for (const char* tool : {"social", "analytics", "mediation", "attribution"}) EXPECT_EQ(consent[tool], true) << tool;
  EXPECT_EQ(game->Quit(), 0);
}

TEST_F(LaunchE2e, TheFirstLaunchReportsItsDownloadVersionOnceAndALaterLaunchDoesNot) {
  StartServer("");
  StartGame();
  ASSERT_TRUE(game->ReachMain());
  game->Step(90);  // the first-launch flag is stored a second after the report
  // rfind with position 0 can match only at the start, which makes it a prefix test:
  // "dl_version:1.0.0" passes, "x:dl_version:" doesn't.
  auto isDl = [](const json& v) { return v["event_id"].get<std::string>().rfind("dl_version:", 0) == 0; };
  auto journal = Journal(data());
  // One event with any version and one with exactly 1.0.0 together prove that the single report
  // carries the right version.
  EXPECT_EQ(CountCalls(journal, "analytics", "design_event", isDl), 1);
  EXPECT_EQ(CountCalls(journal, "analytics", "design_event",
                       [](const json& v) { return v["event_id"] == "dl_version:1.0.0"; }),
            1);
  EXPECT_EQ(CountCalls(journal, "analytics", "design_event",
                       [](const json& v) { return v["event_id"].get<std::string>().rfind("test_name:", 0) == 0; }),
            1);

  Restart();
  ASSERT_TRUE(game->ReachMain());
  game->Step(90);
  // Read anew, since the earlier vector is a snapshot. The file keeps the first run's lines, so a
  // repeated report would make the count 2.
  journal = Journal(data());
  EXPECT_EQ(CountCalls(journal, "analytics", "design_event", isDl), 1) << "the journal of both runs has one";
  EXPECT_EQ(game->Quit(), 0);
}

TEST_F(LaunchE2e, TheRemoteConfigurationChoosesTheSettingsSheet) {
  StartServer("");
  // A sheet variant of its own, named by the remote configuration.
  json variant = ReadJson(DataHostFile(seed, "config_def.json"));
  // The trailing 7 is what the attribution SDK is expected to receive as its sub version further
  // down.
  variant["test_name"] = "variant7";
  WriteJson(DataHostFile(seed, "config_variant.json"), variant);
  // The two names point to different sheets, so the journal shows which was used: "variant" leads
  // to config_variant.json and the test name variant7.
  WriteJson(seed / "remoteconfig.json", {{"default", {{"config_name", "boxa1_a"}, {"dev_config_name", "variant"}}}});
  // Released before the new one is made, so that two servers never run on the same database file.
  server.reset();  // again, with the changed seed
  server = std::make_unique<ServerProcess>(dir.path / "server.sqlite", seed);
  ASSERT_TRUE(server->Ready());
  StartGame();
  ASSERT_TRUE(game->ReachMain());
  game->Step(5);
  auto journal = Journal(data());
  EXPECT_EQ(CountCalls(journal, "analytics", "design_event",
                       [](const json& v) { return v["event_id"] == "test_name:variant7"; }),
            1);
  EXPECT_EQ(
      CountCalls(journal, "attribution", "set_app_sub_version", [](const json& v) { return v["sub_version"] == 7; }),
      1);
  EXPECT_EQ(game->Quit(), 0);
}

TEST_F(LaunchE2e, AnOpeningUrlWithOptoutStoresDisapprovalAndTheNextStartRunsOptedOutWithoutARegionCheck) {
  StartServer(kConsentText);
  // The server does have a consent message, so without the URL this launch would stop at the
  // dialog. optout=1 sits behind another parameter, so the query has to be taken apart to find it.
  StartGame({"--open-url", "zorbel://open?a=1&optout=1"});
  ASSERT_TRUE(game->ReachMain());
  json consent = Consent();
  EXPECT_EQ(consent["approved"], false);
  // True although no dialog opened: the flag records that the choice is settled, which is why the
  // next start skips the region check. After a blank message it stays false.
  EXPECT_EQ(consent["dialog_shown"], true);
  EXPECT_EQ(consent["region_checks"], 0);

  // Started without the URL this time, so the opt-out can only come from the stored decision.
  Restart();
  ASSERT_TRUE(game->ReachMain());
  consent = Consent();
  EXPECT_EQ(consent["region_checks"], 0);
  EXPECT_EQ(consent["approved"], false);
  for (const char* tool : {"social", "analytics", "mediation", "attribution"}) EXPECT_EQ(consent[tool], false) << tool;
  EXPECT_EQ(game->Quit(), 0);
}

// Only "0" and "1" are answers: any other optout value stores nothing, and
// the region check and its dialog ask the player as on any first start.
TEST_F(LaunchE2e, AnOpeningUrlWithAnotherOptoutValueDecidesNothing) {
  StartServer(kConsentText);
  StartGame({"--open-url", "zorbel://open?optout=yes"});
  ASSERT_TRUE(game->WaitFor([](const json& s) { return s["consent"].value("dialog_open", false); }));
  EXPECT_EQ(Consent()["dialog_shown"], false);
  EXPECT_EQ(Consent()["region_checks"], 1);
  ASSERT_TRUE(game->Click("ConsentDisagreeButton"));
  ASSERT_TRUE(game->ReachMain());
  EXPECT_EQ(Consent()["approved"], false);
  EXPECT_EQ(game->Quit(), 0);
}

TEST_F(LaunchE2e, ReachingTheReviewPointRequestsTheReviewOnceForTheInstallation) {
  // The review point at the starting balance: reached as soon as the puzzle opens.
  StartServer("", {{"review_p", 0}});
  StartGame();
  ASSERT_TRUE(game->ReachMain());
  game->Step(10);
  EXPECT_EQ(CountLines(data() / "review_requests.jsonl"), 1);
  Restart();
  ASSERT_TRUE(game->ReachMain());
  game->Step(10);
  // Still 1 after the second launch reached the same point, so the request is remembered across
  // starts.
  EXPECT_EQ(CountLines(data() / "review_requests.jsonl"), 1);
  EXPECT_EQ(game->Quit(), 0);
}

TEST_F(LaunchE2e, PauseSchedulesTheReminderAndResumeLeavesNothingScheduled) {
  StartServer("");
  StartGame();
  ASSERT_TRUE(game->ReachMain());
  const fs::path scheduled = data() / "notifications.json";
  EXPECT_EQ(ReadJson(scheduled), json::array()) << "the start clears what was left";
  ASSERT_TRUE(game->Send({{"cmd", "pause"}}).value("ok", false));
  // The pause is answered first; the frames after it give the game time to write the schedule
  // before the file is read.
  game->Step(2);
  json list = ReadJson(scheduled);
  // Fatal on a mismatch, because list[0] is read next.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["title"], "Zorbel");
  EXPECT_EQ(list[0]["message"],
            "他のユーザーはあなたが休んでる間に稼いでいます💸 あなたも稼ごう🤑");
  ASSERT_TRUE(game->Send({{"cmd", "resume"}}).value("ok", false));
  game->Step(2);
  EXPECT_EQ(ReadJson(scheduled), json::array());
  EXPECT_EQ(game->Quit(), 0);
  // Read after the process has ended. The resume had emptied the list, so this entry comes from
  // quitting.
  EXPECT_EQ(ReadJson(scheduled).size(), 1u) << "quitting leaves one reminder";
}

}  // namespace
}  // namespace zorbel::e2e
