/*
 * Runs the in-game point system through start-up, restarts, claims, failures and the mission sheet
 * download, with the client, clock, folder and preferences under the test's control. GameRun
 * builds the installer and, on request, the view. Client answers arrive only when Frames delivers
 * them, while LoadSheet answers the sheet download separately, so a test chooses which comes
 * first. Runs made by one fixture share its folder, clock, config and preferences, so a second run
 * behaves as a restart of the same game. A test must set the sheet before creating a run, because
 * the run copies it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ingame_fakes.h"
#include "kit/log/log.h"
#include "kit/prefs/player_prefs.h"
#include "kit/scene/game_object.h"
#include "pointsystem/ingame/flow/point_system_installer.h"
#include "pointsystem/ingame/flow/point_system_view.h"
#include "pointsystem/ingame/point/point_get_check_presenter.h"
#include "pointsystem/ingame/point/point_get_failed_check_presenter.h"
#include "shared/config/config_manager.h"
#include "shared/mission/mission_key.h"
#include "support/hostile_answers.h"

namespace zorbel {
namespace {

using Qz::PointSystem::MissionGet::MissionGetResult;
using testing::FakePointSystemClient;
using testing::ManualClock;
using testing::TempDir;

// One mission entry of a generated sheet. The number is the row's local identity, used in
// preference names such as MissionActionKey3, while missionId is the id the client's calls carry.
struct Row {
  int number;
  const char* key;
  int missionId;
  bool firstDay = false;
};

// Builds the sheet by plain concatenation, so a key must not contain quotes or backslashes. Rows
// keep the given order, which matters because start-up actions the first row of each key.
std::string Sheet(const std::vector<Row>& rows) {
  std::string out = R"({"MissionList":[)";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i) out += ",";
    out += R"({"Number":)" + std::to_string(rows[i].number) + R"(,"Key":")" + rows[i].key +
           R"(","DisplayText":"v1回","Value1":3,"Value2":0,"MissionID":)" + std::to_string(rows[i].missionId) +
           R"(,"FirstDayMission":)" + (rows[i].firstDay ? "true" : "false") + "}";
  }
  return out + "]}";
}

// Builds one entry of the service's mission list. Only the id, which is matched against a row's
// MissionID, and the point are set.
MissionGetResult Server(int id, int point) {
  MissionGetResult r;
  r.mission_id = id;
  r.point = point;
  return r;
}

// Returns an empty list for a key that is not in the map, so a missing key shows up as a failed
// comparison instead of a null dereference.
std::vector<int> NumbersOf(const MissionDataMap& map, const std::string& key) {
  std::vector<int> numbers;
  if (const auto* rows = map.Find(key)) {
    for (const auto& row : *rows) numbers.push_back(row.MissionNumber);
  }
  return numbers;
}

// The point system of one run over a data folder, with a fake client and a
// fake data host whose sheet download the test answers.
struct GameRun {
  // Members are destroyed in reverse order: the host and its view go before the installer the view
  // was built from, and the client goes last. Keep this order when adding members.
  FakePointSystemClient client;
  std::string sheetUrl;
  // Null until a download is requested, then holds that request's success callback together with
  // the sheet text. Tests also read it as proof that a download was started.
  std::function<void()> answerSheet;
  std::unique_ptr<PointSystemInstaller> installer;
  std::unique_ptr<kit::GameObject> host;
  PointSystemView* view = nullptr;

  GameRun(const std::string& dir, const ConfigManager& config, const ILocalClock& clock, const std::string& sheet) {
    PointSystemOptions options;
    options.data_dir = dir;
    options.save_password = "com.example.zorbel";
    options.is_development = true;
    options.sheet = {"http://host/data/", "com.example.zorbel.dev", "1.0.0", dir};
    options.save_file = kit::SaveFileSettings{1000};
    // Captures this, so a GameRun must stay at one address. The sheet is captured by value, so
    // changing the fixture's sheet later does not affect this run. The failure callback is
    // ignored: a bad download is simulated by a bad body, not by a transport error.
    options.fetch = [this, sheet](const std::string& url, RequestDataManager::Success ok, RequestDataManager::Failed) {
      sheetUrl = url;
      answerSheet = [ok, sheet] { ok(DateTime{}, sheet); };
    };
    installer = std::make_unique<PointSystemInstaller>(PointSystemClient{client, client, client}, config, clock,
                                                       std::move(options));
  }
  // Runs one frame so that the component has started on return. Requests sent in that frame are
  // answered in the next one at the earliest, because Frames delivers before it updates.
  void StartView() {
    host = std::make_unique<kit::GameObject>("PointSystemView");
    view = host->AddComponent<PointSystemView>(*installer);
    Frames(1);
  }
  void LoadSheet() {
    installer->MissionData().Request("prd_and", nullptr, nullptr);
    // The function is still null if Request started no download.
    if (answerSheet) answerSheet();
  }
  // Answers are delivered before the update, so a waiting routine can see its answer in the same
  // frame, while a request sent during the update waits for the next frame. A chain such as
  // register, mission_get and action therefore needs several frames. Without a view only the
  // client is served.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      client.DeliverAll();
      if (host) {
        host->StartAndUpdate(1.0f / 60.0f);
        host->TickRoutines();
      }
    }
  }
};

struct FlowFixture : ::testing::Test {
  TempDir dir;
  ManualClock clock;
  ConfigManager config;
  // merge_ball has two rows, so a claim can move on to the next one; use_fan has one, so a single
  // claim uses the key up.
  std::string sheet = Sheet({{3, "merge_ball", 104}, {4, "merge_ball", 101}, {7, "use_fan", 151}});

  void SetUp() override {
    kit::PlayerPrefs::UseInMemory();
    // The value 1 keeps the regular rows. With 0 and the first-day setting on, only rows marked
    // FirstDayMission would remain, as FirstDayFilter shows.
    kit::PlayerPrefs::SetInt("PointSystem_FirstLaunch", 1);
  }
  // Creates a run with a fresh client and no view, but on the fixture's folder and preferences, so
  // anything an earlier run stored is still there. The three ids match the default sheet; a test
  // with other ids supplies its own server list.
  std::unique_ptr<GameRun> NewRun() {
    auto run = std::make_unique<GameRun>(dir.Dir(), config, clock, sheet);
    run->client.missions = {Server(104, 10), Server(101, 20), Server(151, 30)};
    run->client.balance = 300;
    return run;
  }
  // A run through start-up to its completion.
  std::unique_ptr<GameRun> StartedRun() {
    auto run = NewRun();
    run->StartView();
    run->LoadSheet();
    run->Frames(10);
    // EXPECT is used because ASSERT needs a function returning void. A failed start-up is recorded
    // here and the calling test goes on.
    EXPECT_TRUE(run->view->HasCompleteInit());
    return run;
  }
};

// The server lists ids 7 and 5 in reverse order, yet the result is 5, 7: the sheet decides the
// order and the id decides which points a row gets. Id 6 is dropped as unknown to the server, and
// use_fan disappears altogether because its only row, id 8, is unknown too.
TEST_F(FlowFixture, CombinationKeepsServerMissionsWithTheirPointsAndDropsEmptyKeys) {
  sheet = Sheet({{5, "merge_ball", 5}, {6, "merge_ball", 6}, {7, "merge_ball", 7}, {9, "use_fan", 8}});
  auto run = NewRun();
  run->LoadSheet();
  auto& data = run->installer->MissionData();
  data.CombineMissionData({Server(7, 70), Server(5, 50)});
  EXPECT_EQ(NumbersOf(data.MissionDatas(), "merge_ball"), (std::vector<int>{5, 7}));
  EXPECT_EQ(data.MissionDatas().Find("merge_ball")->at(0).Point, 50);
  EXPECT_EQ(data.MissionDatas().Find("merge_ball")->at(1).Point, 70);
  EXPECT_EQ(data.MissionDatas().Find("use_fan"), nullptr);
  EXPECT_EQ(data.MissionDatas().Count(), 1u);
}

// Only a first launch value of 0 together with the setting on selects the first-day rows. The
// other three combinations select the regular rows, so the two kinds are never mixed.
TEST_F(FlowFixture, FirstDayFilter) {
  sheet = Sheet({{1, "first_merge_ball", 171, true}, {3, "merge_ball", 101, false}});
  struct Case {
    int firstLaunch;
    const char* setting;
    std::vector<std::string> keys;
  };
  for (const Case& c : {Case{0, "true", {"first_merge_ball"}}, Case{1, "true", {"merge_ball"}},
                        Case{0, "false", {"merge_ball"}}, Case{1, "false", {"merge_ball"}}}) {
    kit::PlayerPrefs::SetInt("PointSystem_FirstLaunch", c.firstLaunch);
    config.SetJson(std::string(R"({"use_first_day_mission": )") + c.setting + "}");
    // A folder per case keeps the cached sheet and the save file of one case out of the next.
    TempDir own;
    GameRun run(own.Dir(), config, clock, sheet);
    run.LoadSheet();
    std::vector<std::string> keys;
    for (const auto& [key, rows] : run.installer->MissionData().MissionDatas().Entries()) keys.push_back(key);
    EXPECT_EQ(keys, c.keys) << c.firstLaunch << " " << c.setting;
  }
}

TEST_F(FlowFixture, SheetAddressCacheFileAndOneDownloadPerRun) {
  auto run = NewRun();
  int loaded = 0;
  auto sub = run->installer->MissionData().OnLoaded().Subscribe([&](const kit::Unit&) { ++loaded; });
  run->LoadSheet();
  // rfind with position 0 is a starts-with check, which leaves the changing nocache value
  // uncompared. The application id com.example.zorbel.dev appears in the address as
  // comexamplezorbel, without its dots and its .dev ending.
  EXPECT_EQ(run->sheetUrl.rfind("http://host/data/comexamplezorbel/mission_prd_and_1.0.0.json?nocache=", 0), 0u)
      << run->sheetUrl;
  std::ifstream cached(dir.path / "Mission" / "data.json");
  std::string text((std::istreambuf_iterator<char>(cached)), {});
  EXPECT_EQ(text, sheet);

  // Cleared so that it can only become non-empty through another download. The second request must
  // succeed at once, before any frame runs, and without a second OnLoaded signal.
  run->sheetUrl.clear();
  bool answered = false;
  run->installer->MissionData().Request(
      "prd_and", [&](DateTime) { answered = true; }, nullptr);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(run->sheetUrl.empty());
  EXPECT_EQ(loaded, 1);
}

// The sheet name comes from the settings sheet: it must not reach another
// folder, add a query or end the address early.
TEST_F(FlowFixture, SheetNameGoesIntoTheAddressPercentEncoded) {
  struct Case {
    std::string name, segment;
  };
  // A slash becomes %2F, so the dots in ../../secret stay inside one path segment and cannot climb
  // folders. Dots and the tilde stay as they are, and a multi-byte character is encoded byte by
  // byte.
  const std::vector<Case> cases = {
      {"prd_and", "mission_prd_and_1.0.0.json?nocache="},
      {"../../secret", "mission_..%2F..%2Fsecret_1.0.0.json?nocache="},
      {"a?b=1#c d", "mission_a%3Fb%3D1%23c%20d_1.0.0.json?nocache="},
      {"\xE3\x83\x86~x", "mission_%E3%83%86~x_1.0.0.json?nocache="},
  };
  for (const Case& c : cases) {
    auto run = NewRun();
    EXPECT_EQ(run->installer->MissionData().SheetUrl(c.name).rfind("http://host/data/comexamplezorbel/" + c.segment, 0),
              0u)
        << run->installer->MissionData().SheetUrl(c.name);
  }
}

TEST_F(FlowFixture, FirstStartRegistersActionsTheFirstRowOfEachKeyAndCompletes) {
  auto run = NewRun();
  int completions = 0;
  run->StartView();
  // Subscribing after the first frame misses nothing, since start-up cannot complete before the
  // sheet is loaded.
  auto sub = run->view->OnCompleteInit().Subscribe([&](const kit::Unit&) { ++completions; });
  run->Frames(5);
  EXPECT_TRUE(run->client.initializedAsDevelopment);
  EXPECT_EQ(run->client.Ops(), (std::vector<std::string>{"register", "mission_get"}));
  EXPECT_FALSE(run->view->HasCompleteInit());  // waits for the sheet

  run->LoadSheet();
  run->Frames(5);
  EXPECT_EQ(run->client.Ops(), (std::vector<std::string>{"register", "mission_get", "action", "action"}));
  // merge_ball has ids 104 and 101, but only the first row is actioned, followed by the only row
  // of use_fan.
  EXPECT_EQ(run->client.calls[2].id, 104);
  EXPECT_EQ(run->client.calls[3].id, 151);
  EXPECT_TRUE(run->view->HasCompleteInit());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(kit::PlayerPrefs::GetString("MissionActionDate"), "2024/05/01");
  EXPECT_EQ(kit::PlayerPrefs::GetString("UserIdKey"), "player-1");
  // Option data is stored under the sheet number 3, not under the mission id 104 that was sent.
  EXPECT_EQ(kit::PlayerPrefs::GetString("MissionActionKey3"), "opt-1");
  EXPECT_EQ(run->installer->User().GetUserPoint(), 300);
  EXPECT_EQ(run->installer->User().GetUserId(), "7");
}

TEST_F(FlowFixture, SheetLoadedBeforeTheViewStartsStillCompletes) {
  auto run = NewRun();
  // The sheet is loaded before the view exists, so start-up must check whether it is already there
  // and not just wait for the OnLoaded signal.
  run->LoadSheet();
  run->StartView();
  run->Frames(10);
  EXPECT_TRUE(run->view->HasCompleteInit());
}

TEST_F(FlowFixture, RestartOnTheSameDaySendsNoActionsButCompletes) {
  // The returned run is destroyed at the end of this statement, so the first session is gone
  // before the next one opens the same folder. It leaves MissionActionDate at today, which is why
  // the restart sends no actions.
  StartedRun();
  auto again = NewRun();
  again->StartView();
  again->LoadSheet();
  again->Frames(10);
  EXPECT_EQ(again->client.Ops(), (std::vector<std::string>{"register", "mission_get"}));
  EXPECT_EQ(again->client.calls[0].text, "player-1");  // the stored player id is sent back
  EXPECT_TRUE(again->view->HasCompleteInit());
}

TEST_F(FlowFixture, FirstStartOfANewDayResetsReportsFailuresThenActionsFirstRows) {
  {
    auto first = StartedRun();
    first->installer->MissionProgress().ClaimMission("merge_ball");  // merge_ball now on its second row
    first->installer->AdvanceMission().Advance("use_fan", 2);
  }
  // The second row was never actioned, so it has no option data of its own. Planting some makes
  // the failure pass send a third report.
  kit::PlayerPrefs::SetString("MissionActionKey4", "opt-old");
  clock.now = LocalTime::FromLocal(2024, 5, 2, 9, 0);

  auto run = NewRun();
  run->StartView();
  run->LoadSheet();
  run->Frames(10);
  EXPECT_EQ(run->client.Ops(),
            (std::vector<std::string>{"register", "mission_get", "failed", "failed", "failed", "action", "action"}));
  // Every row is reported; only those with stored option data reach the server.
  EXPECT_EQ(run->client.calls[2].text, "opt-1");
  // The reports follow the sheet's order: number 3 holds opt-1 from the first run, number 4 the
  // planted value, and number 7 opt-2.
  EXPECT_EQ(run->client.calls[3].text, "opt-old");
  EXPECT_EQ(run->client.calls[4].text, "opt-2");
  EXPECT_EQ(run->client.calls[5].id, 104);  // first row of merge_ball again
  EXPECT_EQ(run->installer->MissionProgress().GetCompletedMissionCount("merge_ball"), 0);
  EXPECT_EQ(run->installer->MissionProgress().GetAdvanceCount("use_fan"), 0);
  // Cleared by the failure pass and not filled again, because only the first row of each key gets
  // a new action.
  EXPECT_EQ(kit::PlayerPrefs::GetString("MissionActionKey4"), "");
  EXPECT_EQ(kit::PlayerPrefs::GetInt("PointSystem_FirstLaunch"), 1);
  EXPECT_EQ(kit::PlayerPrefs::GetString("MissionActionDate"), "2024/05/02");
  EXPECT_TRUE(run->view->HasCompleteInit());
}

// The stored date must not move to today until start-up gets past the mission list. If it moved
// earlier, the next start would take the day as already handled and skip the reset and the failure
// reports.
TEST_F(FlowFixture, NewDayDetectedAgainWhenTheLastStartUpWasInterrupted) {
  kit::PlayerPrefs::SetString("MissionActionDate", "2024/04/30");
  auto run = NewRun();
  run->client.failing = {"mission_get"};
  run->StartView();
  run->LoadSheet();
  run->Frames(5);
  EXPECT_FALSE(run->view->HasCompleteInit());
  EXPECT_EQ(kit::PlayerPrefs::GetString("MissionActionDate"), "2024/04/30");
}

// Two completions use up both rows of merge_ball and one uses up use_fan. With nothing to action,
// start-up must finish by itself, as no action answer will come.
TEST_F(FlowFixture, EveryKeyUsedUpCompletesWithoutActions) {
  auto run = NewRun();
  run->installer->MissionProgress().CompleteMission("merge_ball");
  run->installer->MissionProgress().CompleteMission("merge_ball");
  run->installer->MissionProgress().CompleteMission("use_fan");
  run->StartView();
  run->LoadSheet();
  run->Frames(5);
  EXPECT_EQ(run->client.Count("action"), 0);
  EXPECT_TRUE(run->view->HasCompleteInit());
}

TEST_F(FlowFixture, ClaimRefreshesTheBalanceAndActionsTheNextRowOfItsKey) {
  auto run = StartedRun();
  run->client.calls.clear();
  std::vector<int> balances;
  auto sub =
      run->installer->UserData().ObservableChangedPoint().Subscribe([&](const int& p) { balances.push_back(p); });
  run->client.balance = 310;
  // The arguments are the mission id and the sheet number of the same row. The claim is followed
  // by a registration, which brings the new balance, and then by the action for the next row, id
  // 101.
  run->view->StartRoutine(run->installer->PointSystem().MissionComplete(104, 3));
  run->Frames(5);
  EXPECT_EQ(run->client.Ops(), (std::vector<std::string>{"complete", "register", "action"}));
  EXPECT_EQ(run->client.calls[0].text, "");
  EXPECT_EQ(run->client.calls[2].id, 101);
  EXPECT_EQ(balances, std::vector<int>{310});
  EXPECT_EQ(run->installer->User().GetUserPoint(), 310);

  run->client.calls.clear();
  run->view->StartRoutine(run->installer->PointSystem().MissionComplete(151, 7));  // last row of use_fan
  run->Frames(5);
  EXPECT_EQ(run->client.Ops(), (std::vector<std::string>{"complete", "register"}));
}

TEST_F(FlowFixture, ClaimWhoseCompletionFailsStaysUnclaimedUntilTheReSendSucceeds) {
  auto run = StartedRun();
  std::vector<std::string> errors;
  auto errSub = run->view->ObservableRequestError().Subscribe([&](const std::string& t) { errors.push_back(t); });
  int claims = 0;
  auto claimSub = run->installer->MissionCompleteEvents().ObservableCompleteMission().Subscribe(
      [&](const MissionCompletePresenter::Claim&) { ++claims; });
  run->client.failing = {"complete"};
  run->view->StartRoutine(run->installer->PointSystem().MissionComplete(104, 3));
  run->Frames(5);
  EXPECT_EQ(errors, std::vector<std::string>{"接続に失敗しました"});
  EXPECT_EQ(claims, 0);
  // This one registration comes from start-up: a failed completion must neither announce the claim
  // nor refresh the balance. Once the re-send succeeds, both happen and the count becomes 2.
  EXPECT_EQ(run->client.Count("register"), 1);

  run->client.RetryFailed();
  run->Frames(3);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(run->client.Count("register"), 2);
}

// Mission data is not requested until registration has succeeded. Start-up does not give up in the
// meantime, and the re-sent registration lets the same routine carry on.
TEST_F(FlowFixture, FailedRegistrationHoldsStartUpUntilReSent) {
  auto run = NewRun();
  run->client.failing = {"register"};
  run->StartView();
  run->LoadSheet();
  run->Frames(10);
  EXPECT_FALSE(run->view->HasCompleteInit());
  EXPECT_EQ(run->client.Count("mission_get"), 0);
  run->client.failing.clear();
  run->client.RetryFailed();
  run->Frames(10);
  EXPECT_TRUE(run->view->HasCompleteInit());
}

TEST_F(FlowFixture, RefusedRequestsEndTheirLoadingAndNameTheirCode) {
  auto run = StartedRun();
  std::vector<std::string> texts;
  auto sub = run->view->ObservablePointSystemError().Subscribe([&](const std::string& t) { texts.push_back(t); });
  int loads = 0;
  // Starts add one and ends subtract one, so 0 means that every loading was closed. Subscribing
  // after StartedRun leaves the start-up requests out of the count.
  auto startSub = run->installer->Loading().ObservableLoadStart().Subscribe([&](const kit::Unit&) { ++loads; });
  auto endSub = run->installer->Loading().ObservableComplete().Subscribe([&](const kit::Unit&) { --loads; });
  // Codes 11 and 22 are shown by name, while 31 is shown as the bare number.
  run->client.refusing = {{"point_history", 11}, {"exchange_code", 22}, {"exchange_detail", 31}};
  run->view->StartRoutine(run->installer->PointSystem().PointHistory());
  run->view->StartRoutine(run->installer->PointSystem().ExchangeCode());
  run->view->StartRoutine(run->installer->PointSystem().GetExchangeInfoDetail(2));
  run->Frames(3);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"ポイントシステムエラーコード RequestError",
                                      "ポイントシステムエラーコード NotFoundData", "ポイントシステムエラーコード 31"}));
  EXPECT_EQ(loads, 0) << "every refusal ends its loading";
}

TEST_F(FlowFixture, FailedRequestEndsItsLoadingAndWaitsForThePlayersChoice) {
  for (const bool retry : {false, true}) {
    auto run = StartedRun();
    int loads = 0, published = 0;
    std::vector<RequestFailure> failures;
    auto startSub = run->installer->Loading().ObservableLoadStart().Subscribe([&](const kit::Unit&) { ++loads; });
    auto endSub = run->installer->Loading().ObservableComplete().Subscribe([&](const kit::Unit&) { --loads; });
    auto codesSub = run->installer->ExchangeCodes().ObservableExchangeCode().Subscribe(
        [&](const ExchangeCodePresenter::Results&) { ++published; });
    auto failSub = run->installer->RequestFailures().ObservableFailed().Subscribe(
        [&](const RequestFailure& f) { failures.push_back(f); });
    run->client.failing = {"exchange_code"};
    kit::RoutineHandle list = run->view->StartRoutine(run->installer->PointSystem().ExchangeCode());
    run->Frames(3);
    // ASSERT, since failures[0] is used below.
    ASSERT_EQ(failures.size(), 1u) << "retry " << retry;
    EXPECT_EQ(loads, 0) << "the failure ends the loading";
    EXPECT_TRUE(failures[0].CanRetry()) << "a read may be sent again";
    EXPECT_TRUE(list.IsRunning());
    if (!retry) {
      failures[0].close();
      run->Frames(2);
      EXPECT_FALSE(list.IsRunning()) << "given up";
      EXPECT_EQ(published, 0);
      continue;
    }
    run->client.failing.clear();
    failures[0].retry();
    // Checked before any frame runs: retry signals the loading start within the call itself.
    EXPECT_EQ(loads, 1) << "loading again while it is re-sent";
    run->Frames(3);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(published, 1);
    EXPECT_FALSE(list.IsRunning());
    EXPECT_EQ(run->client.Count("exchange_code"), 1) << "the recorded request, not a new one";
    // The request is already settled, so using either choice of the old failure again must have no
    // effect.
    failures[0].retry();
    failures[0].close();
    run->Frames(3);
    EXPECT_EQ(published, 1) << "the late answer reaches its caller once";
  }
}

TEST_F(FlowFixture, LostClaimAndPointGain) {
  auto run = StartedRun();
  // Both presenters start from the balance of 300 and compare later balances with it. A refresh
  // without a claim reports nothing, a claim that leaves 300 is reported as lost, and a claim that
  // raises it to 400 is reported as a gain.
  PointGetFailedCheckPresenter lost(run->installer->UserData(), run->installer->MissionCompleteEvents(), clock,
                                    run->installer->User().GetUserPoint());
  PointGetCheckPresenter gain(run->installer->UserData(), run->installer->User().GetUserPoint());
  std::vector<LostClaim> lostClaims;
  std::vector<int> gains;
  auto s1 = lost.ObservableLostClaim().Subscribe([&](const LostClaim& c) { lostClaims.push_back(c); });
  auto s2 = gain.ObservablePointGained().Subscribe([&](const int& p) { gains.push_back(p); });

  // A refresh without a claim: nothing.
  run->view->StartRoutine(run->installer->PointSystem().RegisterUser());
  run->Frames(2);
  EXPECT_TRUE(lostClaims.empty());

  // A claim that did not raise the balance (300 -> 300).
  clock.now = LocalTime::FromLocal(2024, 5, 1, 12, 34);
  run->view->StartRoutine(run->installer->PointSystem().MissionComplete(104, 3));
  run->Frames(5);
  ASSERT_EQ(lostClaims.size(), 1u);
  EXPECT_EQ(lostClaims[0].NumberText, "No.3");
  EXPECT_EQ(lostClaims[0].IdText, "ID:104");
  EXPECT_EQ(lostClaims[0].TimeText, "2024/05/01 12:34");
  EXPECT_TRUE(gains.empty());

  run->client.balance = 400;
  run->view->StartRoutine(run->installer->PointSystem().MissionComplete(101, 4));
  run->Frames(5);
  EXPECT_EQ(lostClaims.size(), 1u);
  // The reported value is the balance after the rise, 400, not the difference of 100.
  EXPECT_EQ(gains, std::vector<int>{400});
  EXPECT_EQ(PointGetCheckPresenter::GainText(400), "400pt");
}

TEST_F(FlowFixture, EveryRequestSignalsLoadingStartAndEnd) {
  // Subscribed before the view starts so that the registration is counted. The sheet download does
  // not signal loading, so it is not among the four.
  auto run = NewRun();
  int starts = 0, ends = 0;
  auto s1 = run->installer->Loading().ObservableLoadStart().Subscribe([&](const kit::Unit&) { ++starts; });
  auto s2 = run->installer->Loading().ObservableComplete().Subscribe([&](const kit::Unit&) { ++ends; });
  run->StartView();
  run->LoadSheet();
  run->Frames(10);
  EXPECT_EQ(starts, 4);  // register, missions, two actions
  EXPECT_EQ(ends, 4);
}

}  // namespace
}  // namespace zorbel

namespace zorbel {
namespace {

// A 200 whose body is not a mission sheet is a failed download: nothing is
// marked loaded or published, the cached file stays as it was, and the next
// request (the Load scene's retry) downloads again.
TEST_F(FlowFixture, ASheetThatDoesNotParseIsAFailedDownloadAndLeavesTheCache) {
  // Copied because the loop overwrites sheet, which must not affect the CutShort body.
  const std::string good = sheet;
  struct Case {
    const char* name;
    std::string body;
  };
  // The first three bodies are not valid JSON. The next two are valid but have the wrong shape,
  // and the last must be refused without its 100000 levels exhausting the stack.
  const std::vector<Case> cases = {
      {"Garbage", "\x1f\x8b garbage"},
      {"PortalPage", "<html><body>Sign in to the Wi-Fi</body></html>"},
      {"CutShort", good.substr(0, good.size() / 2)},
      {"NotAnObject", "[1,2,3]"},
      {"NoMissionList", "{\"rows\":[]}"},
      {"NestedTooDeeply", "{\"MissionList\":" + kit::testing::NestedJson(100000) + "}"},
  };
  const std::filesystem::path cache = std::filesystem::path(dir.Dir()) / "Mission" / "data.json";
  for (const Case& c : cases) {
    std::filesystem::create_directories(cache.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // run is created. Its content differs from every body, so any write to the cache would be
    // noticed.
    std::ofstream(cache) << "the previous sheet";
    sheet = c.body;
    auto run = NewRun();
    auto& data = run->installer->MissionData();
    int loaded = 0, succeeded = 0, failed = 0;
    auto sub = data.OnLoaded().Subscribe([&](const kit::Unit&) { ++loaded; });
    {
      kit::log::ScopedCapture log;
      data.Request(
          "prd_and", [&](DateTime) { ++succeeded; }, [&] { ++failed; });
      // Stops the test here if no download was started, since calling an empty std::function
      // throws.
      ASSERT_TRUE(run->answerSheet) << c.name;
      run->answerSheet();
      EXPECT_TRUE(log.Contains("mission sheet: the download is not a mission sheet")) << c.name;
    }
    EXPECT_EQ(failed, 1) << c.name;
    // Neither counter can go below zero, so a sum of 0 means that neither signal came.
    EXPECT_EQ(succeeded + loaded, 0) << c.name;
    EXPECT_FALSE(data.AlreadyLoaded()) << c.name;
    std::ifstream in(cache);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "the previous sheet") << c.name;

    // The retry downloads again.
    run->answerSheet = nullptr;
    data.Request("prd_and", nullptr, nullptr);
    EXPECT_TRUE(run->answerSheet) << c.name;
  }
}

}  // namespace
}  // namespace zorbel
