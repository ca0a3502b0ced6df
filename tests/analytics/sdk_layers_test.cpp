// What our SDK layers record: everything they are told while opted in, the
// opt-out itself, and nothing after it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "analytics/scene_fixture.h"
#include "analytics/sdk/local_analytics_sdk.h"
#include "analytics/sdk/local_attribution_sdk.h"
#include "analytics/sdk/local_social_sdk.h"
#include "analytics/sdk/sdk_journal.h"

namespace zorbel {
namespace {

// The SDK objects in these tests write to the journal of this base, which Calls reads back.
class SdkLayersTest : public ::testing::Test, public testing::SceneFixture {};

TEST_F(SdkLayersTest, AnOptedOutAnalyticsSdkRecordsTheOptOutAndThenNothingUntilOptedIn) {
  LocalAnalyticsSdk sdk(journal, nullptr);
  sdk.AddDesignEvent("a");
  // The opt-out itself is recorded, and from here the Initialize, event and dimension calls leave
  // no entry. They are dropped, not kept for later: "b" does not turn up after the opt-in.
  sdk.SetEnabledEventSubmission(false);
  sdk.Initialize();
  sdk.AddDesignEvent("b");
  sdk.SetCustomDimension01("d");
  sdk.SetEnabledEventSubmission(true);
  sdk.AddDesignEvent("c");
  EXPECT_EQ(Calls("analytics"),
            std::vector<std::string>(
                {"design_event {\"event_id\":\"a\"}", "set_enabled_event_submission {\"enabled\":false}",
                 "set_enabled_event_submission {\"enabled\":true}", "design_event {\"event_id\":\"c\"}"}));
}

TEST_F(SdkLayersTest, TheSocialSdkIsSilentOnceLoggingIsOffWithLimitedDataUse) {
  LocalSocialSdk sdk(journal);
  sdk.Init([] {});
  sdk.SetAutoLogAppEventsEnabled(false);
  sdk.SetDataProcessingOptions({"LDU"}, 0, 0);
  sdk.ActivateApp();
  sdk.LogAppEvent("x");
  // activate_app and the event are missing, as neither is recorded with both switches set. An
  // entry without values, such as init, shows as its bare call name.
  EXPECT_EQ(Calls("social"), std::vector<std::string>(
                                 {"init", "set_auto_log_app_events_enabled {\"enabled\":false}",
                                  "set_data_processing_options {\"options\":[\"LDU\"],\"country\":0,\"state\":0}"}));
  sdk.SetAutoLogAppEventsEnabled(true);
  sdk.SetDataProcessingOptions({});
  sdk.ActivateApp();
  EXPECT_EQ(Calls("social").back(), "activate_app");
}

TEST_F(SdkLayersTest, TheAttributionSdkEvaluatesTheStoredTcfData) {
  std::map<std::string, std::string> prefs;
  // Holds the map by reference, so one SDK object sees each case's values as the loop replaces
  // them.
  LocalAttributionSdk sdk(journal, "KEY", [&prefs](const std::string& key, const std::string& def) {
    auto it = prefs.find(key);
    return it == prefs.end() ? def : it->second;
  });
  // Consent is needed only where the rules apply. With "1", the string 0111 fails because its
  // first character, the consent for purpose 1, is 0, and an empty string fails as it grants
  // nothing; with "0" even 0000 passes.
  struct Case {
    const char* applies;
    const char* purposes;
    bool consent;
  } cases[] = {{"", "", true}, {"0", "0000", true}, {"1", "1111", true}, {"1", "0111", false}, {"1", "", false}};
  for (const Case& c : cases) {
    prefs = {{"IABTCF_gdprApplies", c.applies}, {"IABTCF_PurposeConsents", c.purposes}};
    EXPECT_EQ(sdk.OptInOutUsingCmp(), c.consent) << c.applies << "/" << c.purposes;
    EXPECT_EQ(sdk.IsOptedOut(), !c.consent);
  }
  sdk.OptOut();
  sdk.SendEvent("show_interstitial_5");
  EXPECT_NE(Calls("attribution").back(), "event {\"name\":\"show_interstitial_5\"}") << "opted out: not sent";
}

}  // namespace
}  // namespace zorbel

namespace zorbel {
namespace {

// A file that cannot be opened gives an empty list, so callers check for that before using front
// or back.
std::vector<std::string> FileLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A long run neither fills memory nor the data folder: the latest entries
// stay in memory, and the file is rotated to one older file before it
// would pass its limit, so no more than two limits' worth are kept.
TEST(SdkJournal, KeepsTheLatestEntriesAndRotatesItsFileAtTheLimit) {
  // The process id keeps test runs going on at the same time apart. What an earlier run with the
  // same id left is removed first, since the journal appends to an existing file.
  const auto dir = std::filesystem::temp_directory_path() / ("zorbel-journal-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto path = dir / SdkJournal::kFileName;
  const auto older = dir / (std::string(SdkJournal::kFileName) + SdkJournal::kRotatedSuffix);
  constexpr std::size_t kLimit = 2000;
  {
    // The inner block ends the journal's life before its files are measured and read. With room
    // for 10 of the 100 entries, memory must hold e90 to e99.
    SdkJournal journal;
    journal.SetLimits(10, kLimit);
    journal.Open(path.string());
    for (int i = 0; i < 100; ++i) journal.Record("analytics", "design_event", {{"event_id", "e" + std::to_string(i)}});
    ASSERT_EQ(journal.Entries().size(), 10u);
    EXPECT_EQ(journal.Entries().front().values["event_id"], "e90");
    EXPECT_EQ(journal.Entries().back().values["event_id"], "e99");
  }
  ASSERT_TRUE(std::filesystem::exists(older));
  EXPECT_LE(std::filesystem::file_size(path), kLimit);
  EXPECT_LE(std::filesystem::file_size(older), kLimit);
  const auto lines = FileLines(path);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("\"e99\""), std::string::npos) << "the newest line is in the present file";
  const auto before = FileLines(older);
  ASSERT_FALSE(before.empty());
  // No entry is lost or written twice at the rotation: if the older file ends with e57, the
  // present one must start with e58. The leading letter is cut off to compare the numbers.
  EXPECT_EQ(nlohmann::json::parse(before.back())["values"]["event_id"].get<std::string>().substr(1),
            std::to_string(std::stoi(nlohmann::json::parse(lines.front())["values"]["event_id"]
                                         .get<std::string>()
                                         .substr(1)) -
                           1))
      << "the older file ends where the present one begins";

  // A later run appends to the present file and counts what it holds.
  {
    SdkJournal journal;
    journal.SetLimits(10, kLimit);
    // Were the bytes already in the file not counted here, the next 30 lines could push it past
    // the limit.
    journal.Open(path.string());
    for (int i = 0; i < 30; ++i) journal.Record("analytics", "design_event", {{"event_id", "f" + std::to_string(i)}});
  }
  EXPECT_LE(std::filesystem::file_size(path), kLimit);
  EXPECT_LE(std::filesystem::file_size(older), kLimit);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorbel
