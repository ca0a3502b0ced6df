// The wait for the remote configuration, the sheet's name, and the
// first-session segments.
#include <gtest/gtest.h>

#include "analytics/analytics_manager.h"
#include "analytics/first_session_segmetns_manager.h"
#include "analytics/remote_config_manager.h"
#include "analytics/scene_fixture.h"
#include "kit/log/log.h"
#include "kit/scene/game_object.h"

namespace zorbel {
namespace {

using Values = std::map<std::string, std::string>;

class RemoteConfigTest : public ::testing::Test, public testing::SceneFixture {
 public:
  // The manager outlives a single test and is given a pointer to this fixture's SDK, so it is
  // reset both before and after each test.
  RemoteConfigTest() { RemoteConfigManager::ResetForTests(); }
  ~RemoteConfigTest() override { RemoteConfigManager::ResetForTests(); }

  // An SDK whose fetch answers when the test says so.
  std::function<void(std::optional<Values>)> answer;
  // The fetch only stores its completion in answer. A test must therefore call Initialize first,
  // as answer is empty until then.
  LocalAnalyticsSdk sdk{journal, [this](std::function<void(std::optional<Values>)> done) { answer = done; }};
  int ended = 0;

  // Configures the shared manager and counts in ended how often the wait has finished. Call it
  // once per test where that count matters, since each call adds a callback.
  RemoteConfigManager& Manager(bool development = false) {
    RemoteConfigManager* m = RemoteConfigManager::Instance();
    m->Configure(&sdk, development);
    m->AddDidLoad([this] { ++ended; });
    return *m;
  }
};

TEST_F(RemoteConfigTest, AConfigurationAtHandEndsTheWaitBeforeSetupReturns) {
  sdk.Initialize();
  answer(Values{{"config_name", "boxb2_b"}});
  RemoteConfigManager& m = Manager();
  // The configuration has already arrived, so the callback must run within this call, with no
  // frame stepped.
  m.Setup();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(m.DidLoaded());
  EXPECT_EQ(m.GetConfigName(), "boxb2_b");
  m.Setup();
  Step(10);
  EXPECT_EQ(ended, 1) << "the callbacks run once";
}

TEST_F(RemoteConfigTest, AConfigurationArrivingDuringTheWaitEndsIt) {
  sdk.Initialize();
  RemoteConfigManager& m = Manager(true);
  m.Setup();
  StepSeconds(2);
  EXPECT_EQ(ended, 0);
  // The wait ends inside the answer itself, without another frame. In development the name is read
  // from dev_config_name and not from config_name.
  answer(Values{{"dev_config_name", "dev2"}});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(m.GetConfigName(), "dev2");
}

TEST_F(RemoteConfigTest, OfflineTheWaitEndsAfterFiveSecondsOfGameTimeWithTheDefaults) {
  // The SDK is never initialised here, so no fetch starts and only the time-out can end the wait.
  RemoteConfigManager& m = Manager();
  kit::log::ScopedCapture log;
  m.Setup();
  kit::Clock::Main().SetTimeScale(0);
  StepSeconds(6);
  EXPECT_EQ(ended, 0) << "scaled time: a stopped clock does not count";
  kit::Clock::Main().SetTimeScale(1);
  // The 6 s with a stopped clock count for nothing, so the limit lies between 4.9 s and 5.1 s from
  // here.
  StepSeconds(4.9);
  EXPECT_EQ(ended, 0);
  StepSeconds(0.2);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(log.Contains("AAA FailedFetched"));
  EXPECT_EQ(m.GetConfigName(), "boxa1_a");

  // A configuration after the time-out changes nothing that was decided.
  sdk.Initialize();
  answer(Values{{"config_name", "late"}});
  EXPECT_EQ(ended, 1);
}

TEST_F(RemoteConfigTest, TheDevelopmentDefaultIsDef) {
  EXPECT_EQ(Manager(true).GetConfigName(), "def");
  EXPECT_EQ(Manager(false).GetConfigName(), "boxa1_a");
}

TEST_F(RemoteConfigTest, ACallbackAddedAfterTheWaitRunsAtOnce) {
  RemoteConfigManager& m = Manager();
  m.Setup();
  // Lets the wait time out, so that the next callback is added to a manager that has already
  // finished.
  StepSeconds(5.1);
  int late = 0;
  m.AddDidLoad([&late] { ++late; });
  EXPECT_EQ(late, 1) << "a second start-up after a failed one goes on";
}

class FirstSessionTest : public ::testing::Test, public testing::SceneFixture {
 public:
  LocalAnalyticsSdk analyticsSdk{journal, nullptr};
  LocalAttributionSdk attributionSdk{journal, "KEY", nullptr};
  AnalyticsManager analytics{analyticsSdk, attributionSdk};

  // Creates the component on the main clock and steps a frame so that it has started before a test
  // sets a segment.
  FirstSessionSegmetnsManager& Start() {
    auto* m = scene->CreateObject("Segments")->AddComponent<FirstSessionSegmetnsManager>(analytics, kit::Clock::Main());
    Step();
    return *m;
  }
};

TEST_F(FirstSessionTest, BigBallsTagTheFirstSessionOnly) {
  FirstSessionSegmetnsManager& m = Start();
  StepSeconds(100);
  // 256 is too small to tag anything, while 1024 below sets the dimension.
  m.SetSegmentsWithChecks(256);
  EXPECT_EQ(analyticsSdk.CustomDimension01(), "");
  m.SetSegmentsWithChecks(1024);
  EXPECT_EQ(analyticsSdk.CustomDimension01(), "MAXCube_1024");
  kit::Clock::Main().SetTimeScale(0);  // a rewarded video: real time still counts
  // With the 100 s before, about 300 s of real time have passed. That is over the 210 s limit, so
  // the 2048 leaves the earlier tag in place.
  StepSeconds(200);
  m.SetSegmentsWithChecks(2048);
  EXPECT_EQ(analyticsSdk.CustomDimension01(), "MAXCube_1024") << "past 210 s of real time";
  // Reading with a default of 1 proves that the 0 was stored and is not just a missing key.
  EXPECT_EQ(kit::PlayerPrefs::GetInt("isFirstSession_segments", 1), 0);
}

TEST_F(FirstSessionTest, ALaterLaunchTagsNothing) {
  // A stored 0 marks the first session as over before the component starts.
  kit::PlayerPrefs::SetInt("isFirstSession_segments", 0);
  FirstSessionSegmetnsManager& m = Start();
  m.SetSegmentsWithChecks(512);
  EXPECT_FALSE(m.CanSetSegments());
  EXPECT_EQ(analyticsSdk.CustomDimension01(), "");
}

}  // namespace
}  // namespace zorbel
