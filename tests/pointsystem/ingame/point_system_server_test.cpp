// The in-game point system against the in-process stand-in server: the real
// client, the data host's mission sheet, start-up, a claim and an exchange.
#include <gtest/gtest.h>

#include <memory>

#include "ingame_fakes.h"
#include "kit/scene/game_object.h"
#include "pointsystem/client/ps_test_harness.h"
#include "pointsystem/ingame/exchange/exchange_point_view.h"
#include "pointsystem/ingame/flow/point_system_view.h"
#include "server/server.h"
#include "shared/config/config_manager.h"

namespace zorbel {
namespace {

namespace ps = Qz::PointSystem;

struct AgainstServer : ::testing::Test {
  testing::TempDir dir;
  testing::ManualClock clock;
  ConfigManager config;
  std::unique_ptr<server::Server> service;
  std::unique_ptr<testing::PointSystemHarness> harness;
  PointSystemOptions game;
  std::unique_ptr<PointSystemInstaller> installer;
  std::unique_ptr<kit::GameObject> hostObject;
  PointSystemView* view = nullptr;

  void SetUp() override {
    server::ServerOptions options;
    options.port = 0;
    options.database_path = (dir.path / "service.db").string();
    options.seed_dir = std::string(ZORBEL_SOURCE_DIR) + "/server/seed";
    options.log = [](const std::string&) {};
    service = std::make_unique<server::Server>(options);
    std::string error;
    ASSERT_TRUE(service->Start(&error)) << error;
    auto settings = ps::QzPointSystemSettings::LoadFile(
        std::string(ZORBEL_SOURCE_DIR) + "/assets/pointsystem/settings_android.json", &error);
    ASSERT_TRUE(settings.has_value()) << error;
    settings->OverrideServerUrl(service->BaseUrl());
    harness = std::make_unique<testing::PointSystemHarness>(*settings);

    game.data_dir = dir.Dir();
    game.save_password = "com.example.zorbel";
    game.is_development = true;
    game.sheet = {service->BaseUrl(), "com.example.zorbel", "1.0.0", dir.Dir()};
    game.save_file = kit::SaveFileSettings{1000};
    game.fetch = [this](const std::string& url, RequestDataManager::Success ok, RequestDataManager::Failed failed) {
      harness->http.Send(kit::HttpRequest{"GET", url, {}, {}}, [ok, failed](const kit::HttpResponse& r) {
        if (r.Ok()) {
          ok(DateTime{}, r.body);
        } else {
          failed();
        }
      });
    };
    StartRun();
  }
  // One start of the app: a new composition root and start-up flow on the
  // same client, store and save file.
  void StartRun() {
    if (hostObject) hostObject->Teardown();
    hostObject.reset();
    installer.reset();
    installer = std::make_unique<PointSystemInstaller>(PointSystemClient{*harness->ps, *harness->ps, *harness->ps},
                                                       config, clock, game);
    hostObject = std::make_unique<kit::GameObject>("PointSystemView");
    view = hostObject->AddComponent<PointSystemView>(*installer);
  }
  kit::GameObject& host() { return *hostObject; }
  void TearDown() override {
    if (hostObject) hostObject->Teardown();
    installer.reset();
    harness.reset();
    if (service) service->Stop();
  }
  bool PumpUntil(const std::function<bool()>& done) {
    return harness->PumpUntil([&] {
      host().StartAndUpdate(1.0f / 60.0f);
      host().TickRoutines();
      return done();
    });
  }
};

TEST_F(AgainstServer, StartUpClaimAndExchange) {
  kit::PlayerPrefs::SetInt("PointSystem_FirstLaunch", 1);  // not the first day: the regular rows
  installer->MissionData().Request("prd_and", nullptr, [] { ADD_FAILURE() << "sheet download failed"; });
  ASSERT_TRUE(PumpUntil([&] { return view->HasCompleteInit(); }));
  const auto* merge = installer->MissionData().MissionDatas().Find("merge_ball");
  ASSERT_NE(merge, nullptr);
  ASSERT_GE(merge->size(), 2u);
  const MissionData first = merge->at(0);
  const MissionData second = merge->at(1);
  EXPECT_GT(first.Point, 0);
  EXPECT_FALSE(installer->MissionActions().GetOptionData(first.MissionNumber).empty());
  EXPECT_EQ(installer->User().GetUserPoint(), 0);

  // Play until the first merge mission clears, then claim it as the mission list does.
  for (int i = 0; i < first.Value1; ++i) installer->AdvanceMission().Advance("merge_ball", 1);
  auto saveClaims = installer->MissionCompleteEvents().ObservableCompleteMission().Subscribe(
      [&](const MissionCompletePresenter::Claim& c) {
        installer->SaveCompletedMission().SaveCompletedMission(c.first);
      });
  host().Routines().Start(installer->PointSystem().MissionComplete(first.MissionID, first.MissionNumber));
  ASSERT_TRUE(PumpUntil([&] {
    return installer->User().GetUserPoint() == first.Point &&
           !installer->MissionActions().GetOptionData(second.MissionNumber).empty();
  }));
  EXPECT_EQ(installer->MissionProgress().GetCompletedMissionCount("merge_ball"), 1);
  EXPECT_EQ(installer->MissionProgress().GetAdvanceCount("merge_ball"), 0);

  // Too few points: the server answers the exchange with an empty list and spends nothing.
  std::vector<std::size_t> results;
  auto resultSub = installer->ExchangeComplete().ObservableSuccess().Subscribe(
      [&](const ExchangeCompletePresenter::Results& r) { results.push_back(r.size()); });
  auto* exchange = host().AddComponent<ExchangePointView>(installer->PointSystem(), installer->ExchangeInfo(),
                                                          installer->ExchangeIds());
  exchange->ExchangeAmazon();
  ASSERT_TRUE(PumpUntil([&] { return !exchange->IsExchanging(); }));
  EXPECT_EQ(results, std::vector<std::size_t>{0});
  EXPECT_EQ(installer->User().GetUserPoint(), first.Point);
  EXPECT_TRUE(harness->requestErrorList.empty());
  EXPECT_TRUE(harness->psErrorList.empty());
}

// A mission claimed yesterday keeps its option data (a completion does not
// clear it), so today's failure pass reports an approved attempt as failed.
// Start-up must still complete: the player would otherwise never get past
// the loading screen again.
TEST_F(AgainstServer, NewDayAfterAClaimStillCompletesStartUp) {
  kit::PlayerPrefs::SetInt("PointSystem_FirstLaunch", 1);
  installer->MissionData().Request("prd_and", nullptr, [] { ADD_FAILURE() << "sheet download failed"; });
  ASSERT_TRUE(PumpUntil([&] { return view->HasCompleteInit(); }));
  const MissionData first = installer->MissionData().MissionDatas().Find("merge_ball")->at(0);
  for (int i = 0; i < first.Value1; ++i) installer->AdvanceMission().Advance("merge_ball", 1);
  host().Routines().Start(installer->PointSystem().MissionComplete(first.MissionID, first.MissionNumber));
  ASSERT_TRUE(PumpUntil([&] { return installer->User().GetUserPoint() == first.Point; }));

  clock.Advance(std::chrono::hours(24));
  StartRun();
  installer->MissionData().Request("prd_and", nullptr, [] { ADD_FAILURE() << "sheet download failed"; });
  EXPECT_TRUE(PumpUntil([&] { return view->HasCompleteInit(); }));
  EXPECT_TRUE(harness->psErrorList.empty()) << "error code " << static_cast<int>(harness->psErrorList[0].ErrorCode());
}

// Failures the game would show the player, collected for a run.
struct ShownFailures {
  std::vector<RequestFailure> list;
  kit::Subscription sub;
  explicit ShownFailures(PointSystemInstaller& in)
      : sub(in.RequestFailures().ObservableFailed().Subscribe([this](const RequestFailure& f) { list.push_back(f); })) {
  }
};

struct ClaimSettling : AgainstServer {
  MissionData first, second;
  void StartUp() {
    installer->MissionData().Request("prd_and", nullptr, [] { ADD_FAILURE() << "sheet download failed"; });
    ASSERT_TRUE(PumpUntil([&] { return view->HasCompleteInit(); }));
  }
  void SetUp() override {
    AgainstServer::SetUp();
    kit::PlayerPrefs::SetInt("PointSystem_FirstLaunch", 1);
    StartUp();
    first = installer->MissionData().MissionDatas().Find("merge_ball")->at(0);
    second = installer->MissionData().MissionDatas().Find("merge_ball")->at(1);
    for (int i = 0; i < first.Value1; ++i) installer->AdvanceMission().Advance("merge_ball", 1);
  }
  // The service approves the claim, but its answer never reaches the game
  // (the game was killed, or the connection dropped after the commit).
  void ApproveBehindTheGamesBack() {
    bool answered = false;
    harness->ps->SendMissionComplete(first.MissionID, "", [&](const auto&) { answered = true; });
    ASSERT_TRUE(harness->PumpUntil([&] { return answered; }));
  }
  void Claim() {
    host().Routines().Start(installer->PointSystem().MissionComplete(first.MissionID, first.MissionNumber));
  }
  // The balance the service holds for the game's player.
  int ServerBalance() {
    harness->ps->Initialize(true);  // reads the game's client token
    int point = -1;
    harness->ps->SendUserRegister("", [&](const auto& r) { point = r.point; });
    EXPECT_TRUE(harness->PumpUntil([&] { return point >= 0; }));
    return point;
  }
};

// Killed after the service approved the claim: the restarted game still
// shows the mission cleared and unclaimed; claiming it again is refused
// ("not found") and settled from the service's history, paying nothing more.
TEST_F(ClaimSettling, ClaimWhoseAnswerWasLostIsSettledFromTheServiceHistory) {
  ApproveBehindTheGamesBack();
  StartRun();
  ShownFailures shown(*installer);
  StartUp();
  EXPECT_FALSE(installer->MissionActions().GetOptionData(first.MissionNumber).empty()) << "not actioned again";

  Claim();
  ASSERT_TRUE(PumpUntil([&] {
    return installer->MissionProgress().GetCompletedMissionCount("merge_ball") == 1 &&
           !installer->MissionActions().GetOptionData(second.MissionNumber).empty();
  }));
  ASSERT_TRUE(PumpUntil([&] { return installer->User().GetUserPoint() == first.Point; }));
  EXPECT_TRUE(shown.list.empty()) << shown.list[0].detail;
  EXPECT_EQ(ServerBalance(), first.Point) << "credited once";
  EXPECT_TRUE(installer->MissionActions().GetOptionData(first.MissionNumber).empty());
}

// The next day's failure pass meets the approved attempt ("already closed")
// and goes on: start-up never stops at that refusal.
TEST_F(ClaimSettling, NextDaysFailurePassSettlesAnAttemptApprovedBehindItsBack) {
  ApproveBehindTheGamesBack();
  clock.Advance(std::chrono::hours(24));
  StartRun();
  ShownFailures shown(*installer);
  StartUp();
  EXPECT_TRUE(shown.list.empty());
  EXPECT_EQ(installer->MissionProgress().GetAdvanceCount("merge_ball"), 0) << "a new day";
  EXPECT_FALSE(installer->MissionActions().GetOptionData(first.MissionNumber).empty()) << "actioned afresh";
}

// The claim's local effect is two writes: the claimed count (save file),
// then the attempt's option data forgotten (key-value store). Each row is a
// kill at one moment around a successful claim, modelled by undoing what the
// kill would not have let reach the disk; after the restart the same day the
// player can go on, and the service has paid once.
struct KilledClaim : ClaimSettling {
  enum class KilledAt { BeforeTheCount, BetweenTheWrites, AfterBoth };
  void Run(KilledAt kill) {
    const std::string attempt = installer->MissionActions().GetOptionData(first.MissionNumber);
    Claim();
    ASSERT_TRUE(PumpUntil([&] { return installer->MissionProgress().GetCompletedMissionCount("merge_ball") == 1; }));
    ASSERT_TRUE(PumpUntil([&] { return harness->ps->PendingRequests() == 0; }));
    // Undo what had not reached the disk.
    if (kill == KilledAt::BeforeTheCount) {
      installer->MissionProgress().ResetAllAdvance();
      for (int i = 0; i < first.Value1; ++i) installer->AdvanceMission().Advance("merge_ball", 1);
      installer->MissionActions().SaveOptionData(first.MissionNumber, attempt);
      installer->MissionActions().SaveOptionData(second.MissionNumber, "");
    } else if (kill == KilledAt::BetweenTheWrites) {
      installer->MissionActions().SaveOptionData(first.MissionNumber, attempt);
      installer->MissionActions().SaveOptionData(second.MissionNumber, "");
    }

    StartRun();
    ShownFailures shown(*installer);
    StartUp();
    // Whatever is still cleared and unclaimed gets claimed again.
    if (installer->MissionProgress().GetCompletedMissionCount("merge_ball") == 0) {
      Claim();
      ASSERT_TRUE(PumpUntil([&] { return installer->MissionProgress().GetCompletedMissionCount("merge_ball") == 1; }));
    }
    ASSERT_TRUE(PumpUntil([&] { return !installer->MissionActions().GetOptionData(second.MissionNumber).empty(); }))
        << "the next mission is actioned";
    ASSERT_TRUE(PumpUntil([&] { return harness->ps->PendingRequests() == 0; }));
    // Saving the same claim again (a second listener, a late settle) changes nothing.
    installer->SaveCompletedMission().SaveCompletedMission(first.MissionNumber);
    EXPECT_EQ(installer->MissionProgress().GetCompletedMissionCount("merge_ball"), 1);
    EXPECT_TRUE(shown.list.empty());
    EXPECT_EQ(ServerBalance(), first.Point) << "paid once";
  }
};

TEST_F(KilledClaim, BeforeTheClaimedCountWasSaved) { Run(KilledAt::BeforeTheCount); }
TEST_F(KilledClaim, BetweenTheCountAndTheOptionData) { Run(KilledAt::BetweenTheWrites); }
TEST_F(KilledClaim, AfterBothWrites) { Run(KilledAt::AfterBoth); }

// The service has no approval (its attempt was rejected, or its data were
// reset): the claim is refused and the history shows nothing approved, so
// the mission is actioned again and the next claim pays, once.
TEST_F(ClaimSettling, ClaimWithoutAnAttemptAtTheServiceIsActionedAgain) {
  bool rejected = false;
  harness->ps->SendMissionFailed(first.MissionID, installer->MissionActions().GetOptionData(first.MissionNumber),
                                 [&](const auto&) { rejected = true; });
  ASSERT_TRUE(harness->PumpUntil([&] { return rejected; }));
  ShownFailures shown(*installer);
  const std::string before = installer->MissionActions().GetOptionData(first.MissionNumber);

  Claim();
  ASSERT_TRUE(PumpUntil([&] {
    const std::string now = installer->MissionActions().GetOptionData(first.MissionNumber);
    return !now.empty() && now != before;
  }));
  ASSERT_EQ(shown.list.size(), 1u);
  EXPECT_EQ(shown.list[0].Message(), MissionCompleteUseCase::kNotApprovedText);
  EXPECT_FALSE(shown.list[0].CanRetry());
  EXPECT_EQ(installer->MissionProgress().GetCompletedMissionCount("merge_ball"), 0);

  Claim();
  ASSERT_TRUE(PumpUntil([&] { return installer->MissionProgress().GetCompletedMissionCount("merge_ball") == 1; }));
  EXPECT_EQ(ServerBalance(), first.Point);
}

}  // namespace
}  // namespace zorbel
