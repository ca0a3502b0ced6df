// Paying a prize through the point system's prize door: the loading shows
// around the action and the completion of one attempt named by the prize's
// ticket (mission number -1); a failed request keeps the payment waiting and
// a re-send opens no second attempt; a lost completion and a prize tried
// before are settled from the point history; a payment given up leaves
// nothing loading.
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

// One fake client fills the three roles PointSystemClient asks for, so its call list shows the
// requests of all three in a single order. Members are destroyed in reverse order of declaration:
// the subscriptions and routines go first, before the controller, use case and installer they work
// on.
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
  std::vector<RequestFailure> failures;
  kit::SubscriptionBag subs;

  ClearFixture() {
    kit::PlayerPrefs::UseInMemory();
    PointSystemOptions options;
    options.data_dir = dir.Dir();
    options.save_password = "com.example.zorbel";
    options.is_development = true;
    options.save_file = kit::SaveFileSettings{1000};
    // Calls neither callback, so a fetch neither succeeds nor fails here.
    options.fetch = [](const std::string&, RequestDataManager::Success, RequestDataManager::Failed) {};
    installer = std::make_unique<PointSystemInstaller>(PointSystemClient{client, client, client}, config, clock,
                                                       std::move(options));
    clear = std::make_unique<SlotMissionClearUseCase>(installer->MissionPrize());
    controller = std::make_unique<SlotMissionController>(*clear, installer->MissionPrize());
    subs += installer->Loading().ObservableLoadStart().Subscribe([this](const kit::Unit&) { ++loadStarts; });
    subs += installer->Loading().ObservableComplete().Subscribe([this](const kit::Unit&) { ++loadCompletes; });
    subs += installer->MissionCompleteEvents().ObservableCompleteMission().Subscribe(
        [this](const MissionCompletePresenter::Claim& c) { completions.push_back(c); });
    subs += installer->RequestFailures().ObservableFailed().Subscribe(
        [this](const RequestFailure& f) { failures.push_back(f); });
  }
  // Starts GetPoint; the flag turns true when it returns true.
  std::shared_ptr<bool> Award(int missionId, const std::string& ticket, bool triedBefore = false) {
    // The test and the routine share the flag, so it stays valid whichever lets go first. False
    // means either that GetPoint returned false or that it has not returned yet.
    auto done = std::make_shared<bool>(false);
    // Everything goes in as parameters, which the coroutine frame keeps; captures would live in
    // the temporary lambda object and be gone when the routine resumes. The controller goes in by
    // reference and must outlive the routine.
    routines.Start([](SlotMissionController& c, int id, std::string t, bool before,
                      std::shared_ptr<bool> d) -> kit::Routine {
      auto pay = c.GetPoint(id, std::move(t), before, {});
      *d = co_await pay;
    }(*controller, missionId, ticket, triedBefore, done));
    return done;
  }
  // Answers are delivered before the tick, so a routine sees in this round what it asked for in an
  // earlier one. A request sent during the tick waits for the next round, so a payment of two
  // requests needs several.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      client.DeliverAll();
      routines.Tick();
    }
  }
  static Qz::PointSystem::PointHistory::PointHistoryResult Row(const char* status) {
    Qz::PointSystem::PointHistory::PointHistoryResult row;
    row.status = status;
    return row;
  }
};

TEST(SlotMissionClearUseCase, ActionsAndCompletesTheTicketsAttemptUnderOneLoading) {
  ClearFixture f;
  auto done = f.Award(204, "ticket-1");
  f.Frames(5);
  ASSERT_TRUE(*done);
  EXPECT_EQ(f.client.Ops(), (std::vector<std::string>{"action", "complete"})) << "no history asked for a fresh prize";
  EXPECT_EQ(f.client.calls[0].text, "ticket-1");
  EXPECT_EQ(f.client.calls[1].id, 204);
  EXPECT_EQ(f.client.calls[1].text, "ticket-1") << "the attempt the action opened";
  EXPECT_EQ(f.completions, (std::vector<MissionCompletePresenter::Claim>{{-1, 204}}));
  EXPECT_EQ(f.loadStarts, f.loadCompletes) << "every loading start has its end";
  // Without this the equality above would also hold for 0 and 0, a payment that showed no loading.
  EXPECT_GE(f.loadStarts, 1);
}

TEST(SlotMissionClearUseCase, AFailedActionWaitsAndItsResendOpensTheSameAttempt) {
  ClearFixture f;
  f.client.failing = {"action"};
  auto done = f.Award(203, "ticket-2");
  // Four times the 5 frames that are enough when nothing fails, so a false flag here means
  // waiting, not slowness. The single failure shows that it is reported once, not again in later
  // frames.
  f.Frames(20);
  EXPECT_FALSE(*done) << "the payment waits";
  ASSERT_EQ(f.failures.size(), 1u);
  EXPECT_TRUE(f.failures[0].CanRetry());
  f.client.failing.clear();
  f.failures[0].retry();
  f.Frames(5);
  EXPECT_TRUE(*done);
  EXPECT_EQ(f.client.Count("complete"), 1);
  EXPECT_EQ(f.client.calls.back().text, "ticket-2");
  EXPECT_EQ(f.completions.size(), 1u);
  EXPECT_GE(f.loadCompletes, f.loadStarts) << "nothing is left loading";
}

// A completion whose answer is lost: the point history decides, before
// anything is sent again.
TEST(SlotMissionClearUseCase, ALostCompletionIsSettledFromThePointHistory) {
  struct Case {
    const char* name;
    const char* status;  // the history's row for the ticket, "" for none
    bool paidAtOnce;
  };
  // An "approval" row ends the payment with one completion and no failure shown. With "occurrence"
  // or no row, one failure is reported, and its retry sends "complete" again.
  for (const Case& c : {Case{"approved", "approval", true}, Case{"still open", "occurrence", false},
                        Case{"no row", "", false}}) {
    SCOPED_TRACE(c.name);
    ClearFixture f;
    f.client.failing = {"complete"};  // to the client, a lost answer
    // Looks at the first character: an empty status starts with its terminator, so the history
    // stays without rows.
    if (*c.status) f.client.history = {ClearFixture::Row(c.status)};
    auto done = f.Award(202, "ticket-3");
    f.Frames(10);
    EXPECT_EQ(f.client.Count("point_history"), 1);
    EXPECT_EQ(*done, c.paidAtOnce);
    if (c.paidAtOnce) {
      EXPECT_TRUE(f.failures.empty()) << "nothing to tell the player: the prize is paid";
      EXPECT_EQ(f.completions.size(), 1u);
    } else {
      ASSERT_EQ(f.failures.size(), 1u) << "the player is told, and offered the re-send";
      ASSERT_TRUE(f.failures[0].CanRetry());
      EXPECT_TRUE(f.completions.empty());
      f.client.failing.clear();
      f.failures[0].retry();
      f.Frames(5);
      EXPECT_TRUE(*done);
      EXPECT_EQ(f.client.retried, std::vector<std::string>{"complete"}) << "the same request: the same attempt";
      EXPECT_EQ(f.completions.size(), 1u);
    }
    // Holds in all three cases: neither the history check nor the re-send goes back to the action,
    // so the ticket keeps one attempt.
    EXPECT_EQ(f.client.Count("action"), 1);
    EXPECT_GE(f.loadCompletes, f.loadStarts) << "nothing is left loading";
  }
}

TEST(SlotMissionClearUseCase, APrizeTriedBeforeIsPaidByTheHistorysApprovalOrPaidNow) {
  for (bool approvedBefore : {true, false}) {
    SCOPED_TRACE(approvedBefore ? "approved before" : "not approved before");
    ClearFixture f;
    if (approvedBefore) f.client.history = {ClearFixture::Row("approval")};
    // The last argument marks the prize as tried before, so the history is asked first. An
    // approval there ends the payment after that one call; otherwise the action and the completion
    // follow.
    auto done = f.Award(201, "ticket-4", true);
    f.Frames(10);
    ASSERT_TRUE(*done);
    const std::vector<std::string> expected =
        approvedBefore ? std::vector<std::string>{"point_history"}
                       : std::vector<std::string>{"point_history", "action", "complete"};
    EXPECT_EQ(f.client.Ops(), expected);
    EXPECT_EQ(f.completions, (std::vector<MissionCompletePresenter::Claim>{{-1, 201}})) << "the balance is refreshed";
    EXPECT_EQ(f.loadStarts, f.loadCompletes);
  }
}

TEST(SlotMissionClearUseCase, APaymentGivenUpEndsFalseWithNothingLoading) {
  ClearFixture f;
  f.client.failing = {"complete"};
  auto done = f.Award(204, "ticket-5");
  f.Frames(10);
  ASSERT_EQ(f.failures.size(), 1u);
  // Answers the failure with close() where the other tests use retry(); the frames after it let
  // the routine take the answer.
  f.failures[0].close();
  f.Frames(3);
  EXPECT_FALSE(*done);
  EXPECT_TRUE(f.completions.empty());
  EXPECT_GE(f.loadCompletes, f.loadStarts) << "the loading popup does not wait for it";
}

TEST(SlotMissionController, MissionFailedReportsTheSlotsAttempt) {
  ClearFixture f;
  f.Award(202, "ticket-6");
  f.Frames(5);
  // Only the mission is named here; the ticket in the request has to come from the payment made
  // just before, so Award must run first. The flag it returns can be dropped, as the routine holds
  // its own copy.
  f.routines.Start(f.controller->MissionFailed(202, {}));
  f.Frames(3);
  ASSERT_EQ(f.client.Count("failed"), 1);
  EXPECT_EQ(f.client.calls.back().text, "ticket-6");
}

}  // namespace
}  // namespace zorbel
