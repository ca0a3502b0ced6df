// The "Load" scene's start-up order and its failures, on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/load_scene.h"
#include "app/version_check_manager.h"
#include "app_fixture.h"
#include "kit/scene/game_object.h"
#include "kit/stream/subject.h"
#include "shared/config/config_manager.h"

namespace zorbel {
namespace {

using testing::AppFixture;

// The start-up's outside steps, answered by the test when it chooses.
struct FakeStartUp {
  // Holds the order of the outside steps; loads of "Main" and restarts are counted apart, so the
  // exact lists below never contain them.
  std::vector<std::string> calls;
  // This callback and the two below stay empty until the scene makes the matching request. Calling
  // one earlier throws std::bad_function_call.
  std::function<void()> remoteEnded;
  std::function<void()> settingsDone;
  std::function<void(bool)> missionDone;
  bool pointSystemReady = false;
  bool updateRequired = false;
  int mainLoads = 0;
  int restarts = 0;
  kit::Subject<kit::Unit> completeInit;
  kit::Subject<std::string> requestError;
  kit::Subject<std::string> pointSystemError;

  // The lambdas capture this object and the subjects go in by address, so the fake must stay in
  // place while a scene uses its services.
  LoadScene::Services Services() {
    LoadScene::Services s;
    s.waitRemoteConfig = [this](std::function<void()> ended) {
      calls.push_back("remote");
      remoteEnded = std::move(ended);
    };
    s.requestSettingsSheet = [this](std::function<void()> done) {
      calls.push_back("settings");
      settingsDone = std::move(done);
    };
    s.requestMissionSheet = [this](std::function<void(bool)> done) {
      calls.push_back("missions");
      missionDone = std::move(done);
    };
    s.reportTestName = [this] { calls.push_back("test_name"); };
    s.hasCompleteInit = [this] { return pointSystemReady; };
    s.onCompleteInit = &completeInit;
    s.onRequestError = &requestError;
    s.onPointSystemError = &pointSystemError;
    s.showUpdatePopupWithCheck = [this] {
      calls.push_back("update_check");
      return updateRequired;
    };
    s.loadMain = [this] { ++mainLoads; };
    s.restart = [this] { ++restarts; };
    return s;
  }
  // Sets the flag before the event, so a handler that asks hasCompleteInit during OnNext already
  // gets true.
  void FinishPointSystem() {
    pointSystemReady = true;
    completeInit.OnNext({});
  }
  // The order matters: each answer makes the scene issue the next request at once, which is what
  // fills in the callback called on the following line.
  void AnswerSheets() {
    remoteEnded();
    settingsDone();
    missionDone(true);
  }
};

struct LoadSceneTest : ::testing::Test {
  AppFixture f;
  FakeStartUp fake;
  LoadScene* load = nullptr;
  // The frame after AddComponent lets the scene start and ask for the remote configuration.
  // Anything the scene reads at its start, such as pointSystemReady, must be set before this call.
  void Make() {
    load = f.scene->CreateObject("LoadScene")->AddComponent<LoadScene>(fake.Services());
    f.Step();
  }
};

TEST_F(LoadSceneTest, SheetsInOrderThenMainOnceBothFlagsAreSet) {
  Make();
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"remote"}));
  fake.remoteEnded();
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"remote", "settings"}));
  fake.settingsDone();  // a failed settings sheet answers the same way
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"remote", "settings", "missions", "test_name"}));
  fake.missionDone(true);
  EXPECT_TRUE(load->HasCompleteSheetData());
  // The mission sheet has arrived, but this flag also waits for the point system, so the two flags
  // can be set at different times.
  EXPECT_FALSE(load->HasCompleteMissionData());

  // The point system finishes later: "Main" follows 0.3 s after it.
  f.StepSeconds(5);
  EXPECT_EQ(fake.mainLoads, 0);
  EXPECT_EQ(load->GetStatus(), LoadScene::Status::Loading);
  fake.FinishPointSystem();
  // The update check runs inside the completion event, before any further frame and before the
  // delay to "Main" has passed.
  EXPECT_EQ(fake.calls.back(), "update_check");
  // At 60 frames a second, 17 frames are about 0.283 s, short of the 0.3 s delay; the two after
  // them make 19, about 0.317 s, just past it.
  f.Step(17);
  EXPECT_EQ(fake.mainLoads, 0);
  f.Step(2);
  EXPECT_EQ(fake.mainLoads, 1);
  f.StepSeconds(30);  // the time-out was stopped
  EXPECT_EQ(fake.mainLoads, 1);
  EXPECT_EQ(load->GetStatus(), LoadScene::Status::LoadingMain);
}

TEST_F(LoadSceneTest, PointSystemReadyBeforeTheSceneStartsCountsAtOnce) {
  // No completion event is sent in this test, so the scene can learn of the ready state only by
  // asking hasCompleteInit.
  fake.pointSystemReady = true;
  Make();
  EXPECT_TRUE(load->HasCompleteMissionData());
  fake.AnswerSheets();
  f.Step(19);
  EXPECT_EQ(fake.mainLoads, 1);
}

TEST_F(LoadSceneTest, RequiredUpdateStopsTheStartUp) {
  fake.updateRequired = true;
  Make();
  fake.AnswerSheets();
  fake.FinishPointSystem();
  // Long enough to pass both the 0.3 s delay and the 20 s time-out, so neither can still be
  // pending when the checks run.
  f.StepSeconds(60);
  EXPECT_EQ(fake.mainLoads, 0);
  EXPECT_EQ(load->GetStatus(), LoadScene::Status::UpdateRequired);
  EXPECT_EQ(load->ErrorText(), "") << "an update is no failure: no error screen, no time-out";
}

TEST_F(LoadSceneTest, MissingMissionSheetEndsOnTheErrorScreenAndRetryRestarts) {
  std::vector<std::string> shown;
  Make();
  auto sub = load->ObservableFailed().Subscribe([&](const std::string& text) { shown.push_back(text); });
  load->Retry();
  EXPECT_EQ(fake.restarts, 0) << "no retry while the start-up still runs";
  fake.remoteEnded();
  fake.settingsDone();
  fake.missionDone(false);
  EXPECT_EQ(load->GetStatus(), LoadScene::Status::Failed);
  // Comparing with a list of one also shows that the failure was announced once; no frame is
  // stepped, so it comes straight from the answer.
  EXPECT_EQ(shown, std::vector<std::string>{LoadScene::kMissionSheetFailedText});
  fake.FinishPointSystem();  // cannot happen without the sheet; even so no "Main"
  f.StepSeconds(1);
  EXPECT_EQ(fake.mainLoads, 0);
  load->Retry();
  EXPECT_EQ(fake.restarts, 1);
}

TEST_F(LoadSceneTest, PendingPointSystemTimesOutAfterTwentySeconds) {
  Make();
  fake.AnswerSheets();
  // Stops at 19.9 s, still loading; the 0.2 s stepped next takes the total to 20.1 s, past the
  // limit.
  f.StepSeconds(LoadScene::kStartUpTimeoutSeconds - 0.1);
  EXPECT_EQ(load->GetStatus(), LoadScene::Status::Loading);
  f.StepSeconds(0.2);
  EXPECT_EQ(load->GetStatus(), LoadScene::Status::Failed);
  EXPECT_EQ(load->ErrorText(), LoadScene::kTimeoutText);
  fake.FinishPointSystem();  // too late: the screen stays until the player retries
  f.StepSeconds(1);
  EXPECT_EQ(fake.mainLoads, 0);
}

TEST_F(LoadSceneTest, TimeOutAlsoWaitsForTheWallClockWhenGiven) {
  auto wall = std::chrono::steady_clock::time_point{};
  LoadScene::Services services = fake.Services();
  // Captured by reference, so the test moves this clock by changing wall. Make would pass the
  // services without a wall clock, so the scene is built by hand.
  services.wallClock = [&] { return wall; };
  load = f.scene->CreateObject("LoadScene")->AddComponent<LoadScene>(std::move(services));
  f.StepSeconds(LoadScene::kStartUpTimeoutSeconds + 5);  // frames far ahead of the machine's clock
  EXPECT_EQ(load->GetStatus(), LoadScene::Status::Loading);
  // The frames already cover 25 s; 21 s on the wall clock puts both past 20 s, and the next frame
  // notices it.
  wall += std::chrono::seconds(21);
  f.Step();
  EXPECT_EQ(load->GetStatus(), LoadScene::Status::Failed);
}

TEST_F(LoadSceneTest, PointServiceErrorsFailTheStartUpButNotTheGameAfterIt) {
  Make();
  fake.pointSystemError.OnNext("ポイントシステムエラーコード NotFoundData");
  EXPECT_EQ(load->ErrorText(),
            std::string(LoadScene::kPointServiceFailedText) + "\nポイントシステムエラーコード NotFoundData");

  // The first scene has already failed, so each further case gets its own fake and scene, with
  // subjects that no other scene listens to.
  FakeStartUp other;
  auto* second = f.scene->CreateObject("LoadScene2")->AddComponent<LoadScene>(other.Services());
  f.Step();
  other.requestError.OnNext("Couldn't connect to server");
  EXPECT_EQ(second->ErrorText(), LoadScene::kPointServiceFailedText) << "transport text is for the log only";

  FakeStartUp late;
  auto* third = f.scene->CreateObject("LoadScene3")->AddComponent<LoadScene>(late.Services());
  f.Step();
  // Once the point system has finished, a request error no longer fails the scene. It stays at
  // Loading because its sheets were never answered.
  late.FinishPointSystem();
  late.requestError.OnNext("later");
  EXPECT_EQ(third->GetStatus(), LoadScene::Status::Loading);
}

TEST_F(LoadSceneTest, DestroyedSceneIgnoresLateAnswers) {
  Make();
  // Keeps the scene's callback so that it can be run after the scene object is destroyed, as a
  // slow request would.
  auto remote = fake.remoteEnded;
  kit::SceneManager::Main().Destroy(&load->gameObject());
  f.Step();
  remote();  // would request the settings sheet from a dead controller
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"remote"}));
}

// The update check as the scene uses it: the sheet decides, and a version
// that does not read as a number never blocks.
TEST(LoadSceneUpdateCheck, SheetVersionsAgainstTheApp) {
  struct Case {
    const char* sheet;
    bool blocks;
  };
  const Case cases[] = {
      {R"({"check_version": true, "latest_version": "1.0.1"})", true},
      {R"({"check_version": true, "latest_version": "1.0.0"})", false},
      {R"({"check_version": false, "latest_version": "9.9.9"})", false},
      {R"({"check_version": true, "latest_version": "1.0.1b"})", false},
      {R"({"check_version": true, "latest_version": ""})", false},
  };
  for (const Case& c : cases) {
    // Built anew for each row: its constructor and destructor reset the configuration and the
    // version check, so a popup shown for one row cannot count for the next.
    AppFixture f;  // app version 1.0.0
    ConfigManager::Instance()->SetJson(c.sheet);
    // Against 1.0.0, a sheet with 1.0.1 blocks and one with 1.0.0 does not; with check_version
    // false even 9.9.9 lets the game go on.
    EXPECT_EQ(VersionCheckManager::Instance()->ShowPopupWithCheck(), c.blocks) << c.sheet;
    EXPECT_EQ(VersionCheckManager::Instance()->IsShown(), c.blocks) << c.sheet;
  }
}

}  // namespace
}  // namespace zorbel
