// The client against the real stand-in server: in-process, on an ephemeral
// loopback port, with a temporary database and a virtual service clock (a
// throwaway PostgreSQL cluster in the program built with ZORBEL_TEST_POSTGRESQL).
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pointsystem/client/ps_test_harness.h"
#include "server/server.h"
#include "tests/support/pg_cluster.h"

namespace {

namespace fs = std::filesystem;
namespace ps = Qz::PointSystem;

// In seconds, the unit of the service clock: 86,400.
constexpr std::int64_t kDay = 24 * 60 * 60;

// Gives each test its own server, database and client. A test sends requests through Call, which
// pumps the harness until an answer or an error arrives, so the tests read as a plain sequence
// although the client works with callbacks.
class PointSystemClientAgainstServer : public ::testing::Test {
 protected:
  // The order matters: the server's address is known only once it has started, and the client's
  // settings need that address before the harness is built from them.
  void SetUp() override {
#ifdef ZORBEL_TEST_POSTGRESQL
    std::string why = zorbel::testing::PgCluster::Unavailable();
    // A skip returns from here with dir empty and no server or harness, a state TearDown has to
    // cope with.
    if (!why.empty()) GTEST_SKIP() << why;
    ASSERT_TRUE(cluster.Start(&why)) << why;
#endif
    // The path is made of the seed and the test name, so tests of one run do not share a
    // directory. A rerun can give the same path, so what is left there is removed first.
    dir = fs::temp_directory_path() /
          ("zorbel-ps-it-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    zorbel::server::ServerOptions options;
    // Port 0 lets the system choose a free port, so runs side by side do not collide.
    options.port = 0;
    options.database_path = (dir / "service.db").string();
#ifdef ZORBEL_TEST_POSTGRESQL
    // Replaces the file path set above; in this build the data lives in the cluster.
    options.database_path = cluster.Uri();
#endif
    options.seed_dir = std::string(ZORBEL_SOURCE_DIR) + "/server/seed";
    // The server reads the time through the fixture, so a test moves the service's clock by
    // changing `now`. The lambda holds `this`, so the server must be stopped before the fixture
    // goes.
    options.now = [this] { return now.load(); };
    options.log = [](const std::string&) {};
    server = std::make_unique<zorbel::server::Server>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;

    // The authored development settings, pointed at this server.
    auto settings = ps::QzPointSystemSettings::LoadFile(
        std::string(ZORBEL_SOURCE_DIR) + "/assets/pointsystem/settings_android.json", &error);
    ASSERT_TRUE(settings.has_value()) << error;
    settings->OverrideServerUrl(server->BaseUrl());
    harness = std::make_unique<zorbel::testing::PointSystemHarness>(*settings);
    harness->ps->Initialize(true);
  }

  // Takes things down in reverse: the client before the server it talks to, and the server before
  // the directory that holds its database file.
  void TearDown() override {
    harness.reset();
    if (server) server->Stop();
    server.reset();
    if (!dir.empty()) fs::remove_all(dir);
  }

  // Runs one call and returns its result; empty when it ended in an error
  // event (which the harness records).
  template <class Result>
  std::optional<Result> Call(const std::function<void(std::function<void(const Result&)>)>& send) {
    // Errors from earlier calls stay in the lists, so only growth beyond this count ends the wait.
    // Result has to be named at each call because it cannot be deduced from a lambda.
    const size_t errorsBefore = harness->requestErrorList.size() + harness->psErrorList.size();
    std::optional<Result> got;
    send([&got](const Result& r) { got = r; });
    const bool ended = harness->PumpUntil([&] {
      return got.has_value() || harness->requestErrorList.size() + harness->psErrorList.size() > errorsBefore;
    });
    // Fails only when neither an answer nor an error came. An error counts as an outcome, and the
    // caller sees it as an empty optional.
    EXPECT_TRUE(ended) << "no outcome";
    return got;
  }

  // Always registers the same player. A failure is reported here and a default result returned, so
  // the test goes on.
  ps::UserRegister::UserRegisterResult Register() {
    auto user =
        Call<ps::UserRegister::UserRegisterResult>([&](auto cb) { harness->ps->SendUserRegister("player-1", cb); });
    EXPECT_TRUE(user.has_value());
    return user.value_or(ps::UserRegister::UserRegisterResult{});
  }

  int Balance() {
    auto user = Call<ps::UserInfo::UserInfoResult>([&](auto cb) { harness->ps->SendUserInfo(cb); });
    // An error gives -1, which cannot be mistaken for an empty account with 0 points.
    return user ? user->Point() : -1;
  }

  // An error also gives an empty list, so tests that expect entries check the size before they
  // index.
  std::vector<ps::PointHistory::PointHistoryResult> History(int missionId, const std::string& option,
                                                            const std::string& status) {
    return Call<std::vector<ps::PointHistory::PointHistoryResult>>(
               [&](auto cb) { harness->ps->SendPointHistory(missionId, option, status, cb); })
        .value_or(std::vector<ps::PointHistory::PointHistoryResult>{});
  }

  // Opens and completes one attempt; returns its option data.
  std::string Earn(int missionId) {
    // Opening yields the option data that names the attempt, and completing must send the same
    // string back.
    auto opened =
        Call<ps::MissionAction::MissionActionResult>([&](auto cb) { harness->ps->SendMissionAction(missionId, cb); });
    EXPECT_TRUE(opened.has_value());
    const std::string option = opened ? opened->OptionData() : "";
    auto done = Call<ps::MissionComplete::MissionCompleteResult>(
        [&](auto cb) { harness->ps->SendMissionComplete(missionId, option, cb); });
    EXPECT_TRUE(done.has_value());
    return option;
  }

  // Declared first and so destroyed last, after the server that may be using it.
  zorbel::testing::PgCluster cluster;
  fs::path dir;
  // Atomic because the server may read the time while a test changes it.
  std::atomic<std::int64_t> now{1'767'225'600};  // 2026-01-01 00:00 UTC
  std::unique_ptr<zorbel::server::Server> server;
  std::unique_ptr<zorbel::testing::PointSystemHarness> harness;
};

TEST_F(PointSystemClientAgainstServer, RegistrationKnowsTheUserByTheClientToken) {
  EXPECT_FALSE(harness->ps->HasUserClientToken());
  auto user = Register();
  EXPECT_TRUE(harness->ps->HasUserClientToken());
  EXPECT_GT(user.UserId(), 0);
  EXPECT_EQ(user.PlayerId(), "player-1");
  EXPECT_EQ(user.ClientToken(), harness->ps->GetCommonData().ClientToken());
  EXPECT_EQ(user.AppId(), 1);

  // The request carries no user id, so getting the same UserId back shows that the stored token
  // identifies the player.
  auto info = Call<ps::UserInfo::UserInfoResult>([&](auto cb) { harness->ps->SendUserInfo(cb); });
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->UserId(), user.UserId());
  EXPECT_EQ(info->Point(), 0);

  auto app = Call<ps::AppInfo::AppInfoResult>([&](auto cb) { harness->ps->SendAppInfo(cb); });
  ASSERT_TRUE(app.has_value());
  EXPECT_EQ(app->AppId(), 1);
  EXPECT_GT(app->PointExpiredDays(), 0);
}

// Leaves out Register on purpose. The refusal must arrive as exactly one error event and never
// through the result callback.
TEST_F(PointSystemClientAgainstServer, UnregisteredCallsAreRefusedThroughTheEvent) {
  auto missions =
      Call<std::vector<ps::MissionGet::MissionGetResult>>([&](auto cb) { harness->ps->SendMissionGet(cb); });
  EXPECT_FALSE(missions.has_value());
  ASSERT_EQ(harness->psErrorList.size(), 1u);
  EXPECT_EQ(harness->psErrorList[0].ErrorCode(), ps::Shared::PointSystemErrorCode::NotFoundData);
}

TEST_F(PointSystemClientAgainstServer, AttemptCycleCreditsOnceAndFiltersHistory) {
  Register();
  auto missions =
      Call<std::vector<ps::MissionGet::MissionGetResult>>([&](auto cb) { harness->ps->SendMissionGet(cb); });
  ASSERT_TRUE(missions.has_value());
  ASSERT_FALSE(missions->empty());
  // Takes whichever mission the server lists first and compares with its own Point(), so the test
  // does not depend on a fixed reward.
  const auto mission = missions->front();

  auto opened = Call<ps::MissionAction::MissionActionResult>(
      [&](auto cb) { harness->ps->SendMissionAction(mission.MissionId(), cb); });
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(opened->Status(), "occurrence");
  // An open attempt is listed as "occurrence"; completing it moves the entry to "approval", so the
  // first list must be empty afterwards and the second hold one.
  auto open = History(mission.MissionId(), "", "occurrence");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].OptionData(), opened->OptionData());

  auto done = Call<ps::MissionComplete::MissionCompleteResult>(
      [&](auto cb) { harness->ps->SendMissionComplete(mission.MissionId(), open[0].OptionData(), cb); });
  ASSERT_TRUE(done.has_value());
  EXPECT_EQ(done->Status(), "approval");
  EXPECT_EQ(Balance(), mission.Point());
  EXPECT_TRUE(History(mission.MissionId(), "", "occurrence").empty());
  EXPECT_EQ(History(mission.MissionId(), "", "approval").size(), 1u);
  // Finds the attempt through the option data it was opened with, with 0 in place of the mission
  // id.
  EXPECT_EQ(History(0, opened->OptionData(), "").size(), 1u);

  // The same attempt is not credited twice.
  auto again = Call<ps::MissionComplete::MissionCompleteResult>(
      [&](auto cb) { harness->ps->SendMissionComplete(mission.MissionId(), open[0].OptionData(), cb); });
  // Either answer is accepted, a refusal or the approved attempt again; what must hold is the
  // unchanged balance below.
  EXPECT_TRUE(!again.has_value() || again->Status() == "approval");
  EXPECT_EQ(Balance(), mission.Point());
}

TEST_F(PointSystemClientAgainstServer, FailedAttemptIsRejectedWithoutPoints) {
  Register();
  // Here the caller names the attempt itself, and the server must keep that name, as the failure
  // report refers to it.
  auto opened = Call<ps::MissionAction::MissionActionResult>(
      [&](auto cb) { harness->ps->SendMissionAction(102, "attempt-1", cb); });
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(opened->OptionData(), "attempt-1");
  auto failed = Call<ps::MissionFailed::MissionFailedResult>(
      [&](auto cb) { harness->ps->SendMissionFailed(102, "attempt-1", cb); });
  ASSERT_TRUE(failed.has_value());
  EXPECT_EQ(failed->Status(), "rejection");
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(History(102, "", "rejection").size(), 1u);
  EXPECT_TRUE(History(102, "", "approval").empty());
}

TEST_F(PointSystemClientAgainstServer, ExchangeSpendsPointsAndListsTheGiftCode) {
  Register();
  Earn(201);  // the slot prize missions pay 50 and allow many completions a day
  Earn(201);
  // Two completions at 50 each make exactly the 100 that the exchange costs, so the balance
  // afterwards is 0 and a second exchange cannot be paid.
  ASSERT_EQ(Balance(), 100);

  auto offer = Call<ps::ExchangeInfoDetail::ExchangeInfoDetailResult>(
      [&](auto cb) { harness->ps->SendExchangeInfoDetail(1, cb); });
  ASSERT_TRUE(offer.has_value());
  EXPECT_EQ(offer->ExchangeEnable(), 1);

  auto exchanged = Call<std::vector<ps::ExchangePoint::ExchangePointResult>>(
      [&](auto cb) { harness->ps->SendExchangePoint(1, 100, cb); });
  ASSERT_TRUE(exchanged.has_value());
  ASSERT_EQ(exchanged->size(), 1u);
  const std::string code = exchanged->front().ExchangeCode();
  EXPECT_FALSE(code.empty());
  EXPECT_EQ(Balance(), 0);

  auto codes =
      Call<std::vector<ps::ExchangeCode::ExchangeCodeResult>>([&](auto cb) { harness->ps->SendExchangeCode(cb); });
  ASSERT_TRUE(codes.has_value());
  ASSERT_EQ(codes->size(), 1u);
  // The code handed out by the exchange must be the one listed later, so a player can find it
  // again.
  EXPECT_EQ(codes->front().ExchangeCode(), code);

  auto history = Call<std::vector<ps::ExchangeHistory::ExchangeHistoryResult>>(
      [&](auto cb) { harness->ps->SendExchangeHistory(cb); });
  ASSERT_TRUE(history.has_value());
  ASSERT_EQ(history->size(), 1u);
  EXPECT_EQ(history->front().Point(), 100);

  // Nothing left to spend: no exchange is made and no code handed out.
  auto refused = Call<std::vector<ps::ExchangePoint::ExchangePointResult>>(
      [&](auto cb) { harness->ps->SendExchangePoint(1, 100, cb); });
  // A refusal may come as an error event or as an empty list. The balance and the count of codes
  // below show that neither changed anything.
  EXPECT_TRUE(!refused.has_value() || refused->empty());
  EXPECT_EQ(Balance(), 0);
  codes = Call<std::vector<ps::ExchangeCode::ExchangeCodeResult>>([&](auto cb) { harness->ps->SendExchangeCode(cb); });
  ASSERT_TRUE(codes.has_value());
  EXPECT_EQ(codes->size(), 1u);
}

TEST_F(PointSystemClientAgainstServer, EarnedPointsExpireAfterTheirDays) {
  Register();
  Earn(101);
  auto due = Call<ps::ExpiredDueDate::ExpiredDueDateResult>([&](auto cb) { harness->ps->SendExpiredDueDate(cb); });
  ASSERT_TRUE(due.has_value());
  // Mission 101 pays 5, and all of it is reported as due to expire.
  EXPECT_EQ(due->Point(), 5);
  EXPECT_FALSE(due->ExpireDueDate().empty());

  auto app = Call<ps::AppInfo::AppInfoResult>([&](auto cb) { harness->ps->SendAppInfo(cb); });
  ASSERT_TRUE(app.has_value());
  // Moves the service clock one full day past the lifetime, clear of the boundary, without
  // waiting. Were the lifetime 30 days, this would add 31 * 86,400 = 2,678,400 seconds.
  now += (app->PointExpiredDays() + 1) * kDay;
  EXPECT_EQ(Balance(), 0);
  due = Call<ps::ExpiredDueDate::ExpiredDueDateResult>([&](auto cb) { harness->ps->SendExpiredDueDate(cb); });
  ASSERT_TRUE(due.has_value());
  // Expired points must leave the due list as well as the balance.
  EXPECT_EQ(due->Point(), 0);
}

}  // namespace
