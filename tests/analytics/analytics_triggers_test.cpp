// The report triggers: the first launch's report, the advert milestones,
// the review request, the sub-version and the event ids.
#include <gtest/gtest.h>

#include "analytics/analytics_event_trigger.h"
#include "analytics/analytics_manager.h"
#include "analytics/cpe_event_trigger.h"
#include "analytics/review_request_trigger.h"
#include "analytics/scene_fixture.h"
#include "kit/scene/game_object.h"
#include "kit/stream/subject.h"

namespace zorbel {
namespace {

// Wraps a subject as the subscribe function the triggers take. The subject is captured by
// reference and must outlive every use of the result.
template <class T>
EventSource<T> SourceOf(kit::Subject<T>& subject) {
  return [&subject](std::function<void(const T&)> handler) { return subject.Subscribe(handler); };
}

class TriggersTest : public ::testing::Test, public testing::SceneFixture {
 public:
  // The order of these members matters: the manager is built from both SDKs, and they write to the
  // journal of the base class, which is constructed before them.
  LocalAnalyticsSdk analyticsSdk{journal, nullptr};
  LocalAttributionSdk attributionSdk{journal, "KEY", nullptr};
  AnalyticsManager analytics{analyticsSdk, attributionSdk};
  // Stand for the advert streams: a test reports a shown advert by sending a value.
  kit::Subject<bool> interstitial, rewarded;
  int lazyStarts = 0;

  // Adds the trigger and steps one frame so that it has started when the call returns. The test
  // name goes in as a function, and each start of the lazy tools is counted.
  AnalyticsEventTrigger* StartEventTrigger(const std::string& testName = "abtest12") {
    auto* trigger = scene->CreateObject("Trigger")->AddComponent<AnalyticsEventTrigger>(AnalyticsEventTrigger::Deps{
        analytics, "1.2.0", SourceOf(interstitial), [testName] { return testName; }, [this] { ++lazyStarts; }});
    Step();
    return trigger;
  }
  // Counts journal entries that are design events with exactly this id, so a repeated report shows
  // up as 2.
  int DesignEvents(const std::string& id) {
    int n = 0;
    for (const auto& e : journal.Entries())
      if (e.call == "design_event" && e.values["event_id"] == id) ++n;
    return n;
  }
};

TEST_F(TriggersTest, TheFirstLaunchReportsOnceAndMarksItselfASecondLater) {
  StartEventTrigger();
  EXPECT_EQ(DesignEvents("dl_version:1.2.0"), 1);
  EXPECT_EQ(analyticsSdk.CustomDimension01(), "dl_version_1.2.0");
  EXPECT_EQ(kit::PlayerPrefs::GetString("DownloadVersion"), "1.2.0");
  // The flag is still 0 right after the report and turns to 1 only after the delay of a second.
  EXPECT_EQ(kit::PlayerPrefs::GetInt("IsFirstLaunch"), 0);
  StepSeconds(1.05);
  EXPECT_EQ(kit::PlayerPrefs::GetInt("IsFirstLaunch"), 1);
  EXPECT_EQ(lazyStarts, 1) << "the lazy tracking tools start with the trigger";

  // A later launch: no report, the stored version stays.
  kit::SceneManager::Main().Clear();
  // Clearing the scenes removes the old trigger but keeps the stored preferences, which is what
  // makes this a later launch. The scene pointer has to be fetched again, since the old one went
  // with the clear.
  kit::SceneManager::Main().LoadScene("AnalyticsTest");
  kit::SceneManager::Main().Update(0);
  scene = kit::SceneManager::Main().ActiveScene();
  // Without this the first launch's entry would still be counted below.
  journal.Clear();
  StartEventTrigger();
  EXPECT_EQ(DesignEvents("dl_version:1.2.0"), 0);
}

TEST_F(TriggersTest, AStoredDownloadVersionIsReportedInsteadOfTheAppsVersion) {
  // Stored before the trigger starts, as if an earlier version had written it; it wins over the
  // 1.2.0 passed in.
  kit::PlayerPrefs::SetString("DownloadVersion", "0.9.0");
  StartEventTrigger();
  EXPECT_EQ(DesignEvents("dl_version:0.9.0"), 1);
}

TEST_F(TriggersTest, EveryShownInterstitialIsReported) {
  StartEventTrigger();
  interstitial.OnNext(true);
  interstitial.OnNext(true);
  EXPECT_EQ(DesignEvents("watch_interstitial"), 2);
}

// Only an unbroken run of digits at the very end counts: a2b34 gives 34 and not 234, and 12ab
// gives 0. Leading zeros drop out, so x007 gives 7. The largest 32-bit integer is still accepted.
TEST(SubVersionTest, TheTrailingDigitsOfTheTestName) {
  const std::pair<const char*, int> cases[] = {{"abtest12", 12},
                                               {"B7", 7},
                                               {"none", 0},
                                               {"", 0},
                                               {"12ab", 0},
                                               {"a2b34", 34},
                                               {"x007", 7},
                                               {"big99999999999", 0},  // beyond a 32-bit integer: 0, with a warning
                                               {"max2147483647", 2147483647}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(AnalyticsEventTrigger::SubVersionOf(name), expected) << name;
}

TEST_F(TriggersTest, TheSubVersionGoesToTheAttributionSdk) {
  StartEventTrigger("B7");
  // Compares the whole list of attribution calls, so an extra call fails as well.
  EXPECT_EQ(Calls("attribution"), std::vector<std::string>({"set_app_sub_version {\"sub_version\":7}"}));
}

TEST_F(TriggersTest, MilestonesOfTheDefaultListsAreReportedAtTheirCounts) {
  std::vector<int> list = {5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  scene->CreateObject("Cpe")->AddComponent<CpeEventTrigger>(
      CpeEventTrigger::Deps{analytics, SourceOf(interstitial), SourceOf(rewarded), list, list});
  Step();
  // 101 adverts pass all twelve milestones and go one beyond, which must add no event. The six
  // rewarded videos below reach only the milestone at 5.
  for (int i = 0; i < 101; ++i) interstitial.OnNext(true);
  for (int i = 0; i < 6; ++i) rewarded.OnNext(true);
  std::vector<std::string> expected;
  for (int n : list) expected.push_back("event {\"name\":\"show_interstitial_" + std::to_string(n) + "\"}");
  expected.push_back("event {\"name\":\"show_video_reward_5\"}");
  EXPECT_EQ(Calls("attribution"), expected);
  // The stored counts keep rising between milestones and after the last one.
  EXPECT_EQ(kit::PlayerPrefs::GetInt("CpeInterstitialCount"), 101);
  EXPECT_EQ(kit::PlayerPrefs::GetInt("CpeVideoRewardCount"), 6);
}

TEST_F(TriggersTest, TheReviewIsRequestedAtTheReviewPointOnceForTheInstallation) {
  kit::Subject<int> balance;
  int requests = 0;
  // Adds another trigger on the same balance stream with a review point of 3. It is called twice
  // to act out a later scene.
  auto make = [&] {
    scene->CreateObject("Review")->AddComponent<ReviewRequestTrigger>(
        ReviewRequestTrigger::Deps{SourceOf(balance), [] { return 3; }, [&requests] { ++requests; }});
    Step();
  };
  make();
  balance.OnNext(2);
  EXPECT_EQ(requests, 0);
  // Reaching the point exactly is enough: 2 asks for nothing, 3 does.
  balance.OnNext(3);
  EXPECT_EQ(requests, 1);
  // The default of 1 tells a stored 0 from a missing key, so the flag must really have been
  // written.
  EXPECT_EQ(kit::PlayerPrefs::GetInt("HasReviewPopupBeenDisplayed", 1), 0);
  balance.OnNext(10);
  make();  // a later scene, a later launch: the flag holds
  // The first trigger is still in the scene, so both see this value and neither may ask again.
  balance.OnNext(5);
  EXPECT_EQ(requests, 1);
}

TEST(AnalyticsManagerTest, EventIdsJoinTheValuesWithColons) {
  EXPECT_EQ(AnalyticsManager::JoinEventId({"watch_reward", "get_Hammer"}), "watch_reward:get_Hammer");
  EXPECT_EQ(AnalyticsManager::JoinEventId({"watch_interstitial"}), "watch_interstitial");
  // An empty first value adds nothing, so the next one starts the id without a leading colon.
  EXPECT_EQ(AnalyticsManager::JoinEventId({"", "x"}), "x") << "no colon before a value while the id is empty";
  EXPECT_EQ(AnalyticsManager::JoinEventId({}), "");
}

}  // namespace
}  // namespace zorbel
