// Paying a prize through the run's point-system use cases: the loading
// shows around the action and the completion of one attempt (mission number
// -1); a failed request keeps the award waiting, and a re-send completes
// the same attempt.
#include <gtest/gtest.h>

#include "kit/prefs/player_prefs.h"
#include "kit/routine/scheduler.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "pointsystem/ingame/ingame_fakes.h"
#include "shared/config/config_manager.h"
#include "slot/slot_mission_clear_use_case.h"
#include "slot/slot_mission_controller.h"

namespace zorbel {
namespace {

using testing::FakePointSystemClient;

// Runs the controller and use case on the real installer with a fake client. Members are destroyed
// in reverse order, so the subscriptions and routines go before the controller, use case and
// installer they work on.
struct ClearFixture {
  testing::TempDir dir;
  testing::ManualClock clock;
  ConfigManager config;
  FakePointSystemClient client;
  std::unique_ptr<PointSystemInstaller> installer;
  std::unique_ptr<SlotMissionClearUseCase> clear;
  std::unique_ptr<SlotMissionController> controller;
  kit::Scheduler routines;
  int loadStarts = 0, loadCompletes = 0;
  std::vector<MissionCompletePresenter::Claim> completions;
  kit::SubscriptionBag subs;

  ClearFixture() {
    // Comes before the installer is built, so that nothing it reads or writes touches stored
    // preferences.
    kit::PlayerPrefs::UseInMemory();
    PointSystemOptions options;
    options.data_dir = dir.Dir();
    options.save_password = "com.example.zorbel";
    options.is_development = true;
    options.save_file = kit::SaveFileSettings{1000};
    // Neither callback is ever called, so a fetch stays pending and cannot disturb the sequence of
    // calls under test.
    options.fetch = [](const std::string&, RequestDataManager::Success, RequestDataManager::Failed) {};
    // One fake serves as all three clients, so every request lands in a single list and the tests
    // can check the order across them.
    installer = std::make_unique<PointSystemInstaller>(PointSystemClient{client, client, client}, config, clock,
                                                       std::move(options));
    clear = std::make_unique<SlotMissionClearUseCase>(installer->Loading(), installer->MissionActionCase(),
                                                      installer->MissionCompleteCase(), installer->MissionActions());
    controller = std::make_unique<SlotMissionController>(*clear, installer->MissionFailedCase());
    subs += installer->Loading().ObservableLoadStart().Subscribe([this](const kit::Unit&) { ++loadStarts; });
    subs += installer->Loading().ObservableComplete().Subscribe([this](const kit::Unit&) { ++loadCompletes; });
    subs += installer->MissionCompleteEvents().ObservableCompleteMission().Subscribe(
        [this](const MissionCompletePresenter::Claim& c) { completions.push_back(c); });
  }
  // Starts GetPoint; the flag turns true when it returns true.
  std::shared_ptr<bool> Award(int missionId) {
    // Shared between the test and the routine, so the flag stays valid whichever of them ends
    // first.
    auto done = std::make_shared<bool>(false);
    // The lambda captures nothing on purpose. The lambda object is gone after this statement while
    // the coroutine still runs, and captures would go with it; parameters are kept in the
    // coroutine's own frame.
    routines.Start([](SlotMissionController& c, int id, std::shared_ptr<bool> d) -> kit::Routine {
      *d = co_await c.GetPoint(id, {});
    }(*controller, missionId, done));
    return done;
  }
  // Answers are delivered before the routines tick, so a routine waiting for one can go on in the
  // same frame.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      client.DeliverAll();
      routines.Tick();
    }
  }
};

TEST(SlotMissionClearUseCase, ActionsAndCompletesTheSameAttemptUnderOneLoading) {
  ClearFixture f;
  auto done = f.Award(204);
  f.Frames(5);
  ASSERT_TRUE(*done);
  ASSERT_EQ(f.client.calls.size(), 2u);
  EXPECT_EQ(f.client.calls[0].op, "action");
  EXPECT_EQ(f.client.calls[1].op, "complete");
  EXPECT_EQ(f.client.calls[1].id, 204);
  // The text of a call carries the attempt, so equal texts mean that the completion names the
  // attempt its action opened.
  EXPECT_EQ(f.client.calls[1].text, f.client.calls[0].text) << "the attempt the action opened";
  EXPECT_FALSE(f.client.calls[1].text.empty());
  EXPECT_EQ(f.completions, (std::vector<MissionCompletePresenter::Claim>{{-1, 204}}));
  EXPECT_EQ(f.loadStarts, f.loadCompletes) << "every loading start has its end";
  EXPECT_GE(f.loadStarts, 1);

  // The next prize opens an attempt of its own.
  auto again = f.Award(204);
  f.Frames(5);
  ASSERT_TRUE(*again);
  // Calls 2 and 3 are the second award's action and completion. They share an attempt with each
  // other but not with the first award's pair.
  EXPECT_NE(f.client.calls[3].text, f.client.calls[1].text);
  EXPECT_EQ(f.client.calls[3].text, f.client.calls[2].text);
}

TEST(SlotMissionClearUseCase, AFailedCompletionWaitsAndItsResendPaysOnce) {
  ClearFixture f;
  f.client.failing = {"complete"};
  auto done = f.Award(203);
  // Far more frames than the 5 a successful award is given, so a flag still false means waiting
  // and not slowness.
  f.Frames(20);
  EXPECT_FALSE(*done) << "the award waits";
  EXPECT_GT(f.loadStarts, f.loadCompletes) << "the loading stays up";
  EXPECT_TRUE(f.completions.empty());
  // The failure must be lifted before the re-send, or the completion would fail once more.
  f.client.failing.clear();
  f.client.RetryFailed();
  f.Frames(3);
  EXPECT_TRUE(*done);
  // The re-send repeats only the completion. Starting over from the action would open a second
  // attempt for one prize.
  EXPECT_EQ(f.client.Count("action"), 1) << "no second attempt";
  EXPECT_EQ(f.completions.size(), 1u);
  EXPECT_GE(f.loadCompletes, f.loadStarts) << "nothing is left loading";
}

TEST(SlotMissionController, MissionFailedReportsTheSlotsAttempt) {
  ClearFixture f;
  f.Award(202);
  f.Frames(5);
  // The first call is the action of the award just paid. Its attempt is kept here to compare with
  // the failure report.
  const std::string attempt = f.client.calls[0].text;
  // MissionFailed is a routine like GetPoint, so it needs the scheduler and the frames that follow
  // to send its report.
  f.routines.Start(f.controller->MissionFailed(202, {}));
  f.Frames(3);
  ASSERT_EQ(f.client.Count("failed"), 1);
  EXPECT_EQ(f.client.calls.back().text, attempt);
}

}  // namespace
}  // namespace zorbel
