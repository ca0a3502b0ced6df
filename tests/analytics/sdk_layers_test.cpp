// What our SDK layers record: everything they are told while opted in, the
// opt-out itself, and nothing after it.
#include <gtest/gtest.h>

#include "analytics/scene_fixture.h"
#include "analytics/sdk/local_analytics_sdk.h"
#include "analytics/sdk/local_attribution_sdk.h"
#include "analytics/sdk/local_social_sdk.h"

namespace zorbel {
namespace {

// Drives the local SDK layers directly and checks the entries they leave in the journal. Each test
// builds its SDK on the fixture's journal, makes calls in a fixed order and reads them back as
// text through Calls. The test framework builds a new fixture for each test, so entries never
// carry over from one to the next.
class SdkLayersTest : public ::testing::Test, public testing::SceneFixture {};

TEST_F(SdkLayersTest, AnOptedOutAnalyticsSdkRecordsTheOptOutAndThenNothingUntilOptedIn) {
  LocalAnalyticsSdk sdk(journal, nullptr);
  sdk.AddDesignEvent("a");
  sdk.SetEnabledEventSubmission(false);
  // Initialize makes no entry here, because the opt-out came before it.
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
  EXPECT_EQ(Calls("social"), std::vector<std::string>(
                                 {"init", "set_auto_log_app_events_enabled {\"enabled\":false}",
                                  "set_data_processing_options {\"options\":[\"LDU\"],\"country\":0,\"state\":0}"}));
  // Opting back in takes both calls, the flag and an empty option list, before ActivateApp is
  // checked again.
  sdk.SetAutoLogAppEventsEnabled(true);
  sdk.SetDataProcessingOptions({});
  sdk.ActivateApp();
  EXPECT_EQ(Calls("social").back(), "activate_app");
}

TEST_F(SdkLayersTest, TheAttributionSdkEvaluatesTheStoredTcfData) {
  std::map<std::string, std::string> prefs;
  // The lookup holds prefs by reference, so each row below changes what the same SDK reads next.
  LocalAttributionSdk sdk(journal, "KEY", [&prefs](const std::string& key, const std::string& def) {
    auto it = prefs.find(key);
    return it == prefs.end() ? def : it->second;
  });
  struct Case {
    const char* applies;
    const char* purposes;
    // Where the first value is "1", "0111" differs from the accepted "1111" only in its first
    // character, and that alone refuses consent.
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
