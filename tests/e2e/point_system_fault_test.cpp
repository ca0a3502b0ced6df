// The point system's requests under network faults: the game talks to
// zorbel-server through the tests' fault proxy, which spoils the answers of
// one path while the player claims, exchanges, opens a list or starts the
// next day. Once the fault ends, and after the player has tapped what is
// offered ("リトライ", else a close button) and claimed again where the claim
// is still offered, the game must be playable (no popup left, the board takes
// a drag), nothing may be credited or spent twice (the server's database),
// the balance shown must be the server's, and the next day must start.
//
// The flows run on the player's second day, the first with the regular
// mission sheet, so that the day after has a failure pass over them (the
// failure pass's own row is spoiled on the third day). One server per flow,
// moved on a day at a time with the game; each fault is a row with a player
// of its own. The flows that write have one more row: the proxy keeps its
// connections alive, as the server does, and the write's connection closes
// once the request was read (the server acted on it), which is when an HTTP
// client is tempted to send the request again by itself. The game runs the development settings with short HTTP
// time-outs, so that a held answer costs seconds.
//
// With ZORBEL_E2E_SCREENSHOTS=DIR the game draws its frames and every row
// saves what the player sees while the fault lasts as DIR/<flow>-<fault>.png,
// and once the player has tapped what there is to tap as
// DIR/<flow>-<fault>-after.png.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "point_system_player.h"
#include "support/fault_proxy.h"

namespace zorbel::e2e {
namespace {

using kit::testing::Fault;
using kit::testing::FaultName;
using kit::testing::FaultProxy;

// Short enough that a held answer costs a test little, long enough for a
// loaded machine to answer every good request.
constexpr int kConnectTimeoutMs = 2000;
constexpr int kTotalTimeoutMs = 3000;
constexpr int kMissionPoints = 200;  // two exchanges' worth: a repeated exchange would go through
constexpr int kExchangeCost = 100;

enum class Flow { Claim, Exchange, GiftCodes, PointHistory, Unlock, FailurePass };
struct FlowCase {
  Flow flow;
  const char* name;
  const char* path;  // the request the fault spoils
};
const FlowCase kFlows[] = {
    {Flow::Claim, "claim", "/api/mission/complete"},
    {Flow::Exchange, "exchange", "/api/exchange/point"},
    {Flow::GiftCodes, "gift_codes", "/api/exchange/code"},
    {Flow::PointHistory, "point_history", "/api/point/history"},
    // A claim opens the key's next mission (the action after the approval).
    {Flow::Unlock, "unlock", "/api/mission/action"},
    // The start-up of a day after a regular one reports the attempts left open.
    {Flow::FailurePass, "failure_pass", "/api/mission/failed"},
};
void PrintTo(const FlowCase& flow, std::ostream* out) { *out << flow.name << " (" << flow.path << ")"; }
const Fault kFaults[] = {Fault::Refuse, Fault::Hold, Fault::Drop, Fault::CutShort, Fault::Corrupt};
// The flows whose request changes the service's books.
bool Writes(Flow flow) { return flow != Flow::GiftCodes && flow != Flow::PointHistory; }

std::vector<std::string> GameDay(const fs::path& settings, int day) {
  std::vector<std::string> args = {"--config", settings.string()};
  if (day > 0) args.insert(args.end(), {"--clock-offset-hours", std::to_string(24 * day)});
  return args;
}

const char* ScreenshotDir() { return std::getenv("ZORBEL_E2E_SCREENSHOTS"); }

// Steps until the game is in "Main", or its start-up has failed (the
// "Load" scene's error screen, which only a tap on its retry leaves).
bool StartsUp(GameProcess& game) {
  game.WaitFor([](const json& s) {
    return s.value("scenes", json::array()) == json::array({"Main"}) ||
           (s.contains("load") && s["load"]["status"] == "failed");
  });
  return game.State().value("scenes", json::array()) == json::array({"Main"});
}

// One player's data on the shared server.
struct Row {
  Fault fault;
  // The proxy keeps connections alive while the fault strikes, as the
  // server does: the connection that closes after the request was read may
  // be one the client reused.
  bool keep_alive;
  fs::path data;
  std::string user;  // the server's user id
  std::string code;  // a gift code the player already has, if any
  std::string name;
};

class PointSystemFaultTable : public ::testing::TestWithParam<FlowCase> {
 protected:
  void SetUp() override {
    seed_ = SeedWithAnEasyRegularMergeMission(dir_.path, kMissionPoints);
    settings_ = ShortTimeoutSettings(dir_.path, kConnectTimeoutMs, kTotalTimeoutMs);
  }

  // The server on `day` (its clock moved like the game's), behind the proxy.
  void StartServer(int day) {
    if (!server_) {
      server_ = std::make_unique<ServerProcess>(dir_.path / "server.db", seed_, 24 * day);
    } else {
      server_->Restart(24 * day);
    }
    ASSERT_TRUE(server_->Ready());
    if (!proxy_) proxy_ = std::make_unique<FaultProxy>(server_->Port());
    proxy_->SetUpstream(server_->Port());
  }

  std::unique_ptr<GameProcess> StartGame(const Row& row, int day) {
    return std::make_unique<GameProcess>(row.data, proxy_->Url("/"), GameDay(settings_, day),
                                         ScreenshotDir() != nullptr);
  }

  int ServerBalance(const Row& row) const {
    return server_->Count("SELECT COALESCE(SUM(remaining), 0) FROM point_credits WHERE user_id = " + row.user);
  }
  int Approvals(const Row& row, int mission) const {
    return server_->Count("SELECT COUNT(*) FROM occurrences WHERE status = 'approval' AND user_id = " + row.user +
                          " AND mission_id = " + std::to_string(mission));
  }
  int Exchanges(const Row& row) const {
    return server_->Count("SELECT COUNT(*) FROM exchanges WHERE user_id = " + row.user);
  }

  // What a player does to be rid of popups: on the error popup, "リトライ"
  // where it is offered, else its close button; while the loading popup is
  // up (it takes every touch but the error popup's), waits; otherwise taps a
  // close button. True once no popup is up; false when one stays, or the
  // loading popup outlasts a request's time-out.
  bool ClosePopups(GameProcess& game, std::string& left) {
    auto last_change = std::chrono::steady_clock::now();
    const auto patience = std::chrono::milliseconds(kTotalTimeoutMs + 4000);
    for (int taps = 0; taps < 16 && !game.Gone();) {
      json state = game.State();
      const json popups = state.value("popups", json::array());
      left = popups.dump();
      if (popups.empty()) return true;
      auto shown = [&](const char* name) { return std::find(popups.begin(), popups.end(), name) != popups.end(); };
      std::string retry, close;
      for (const json& node : game.Send({{"cmd", "nodes"}}).value("nodes", json::array())) {
        const std::string name = node.value("name", "");
        const bool of_error = name.rfind("ErrorMessagePopup", 0) == 0;
        if (shown("ErrorMessagePopup") && !of_error) continue;
        if (node.value("text", "") == "リトライ") retry = name;
        if (name.size() > 11 && name.compare(name.size() - 11, 11, "CloseButton") == 0 &&
            name != "PointMenuCloseButton")
          close = name;  // the last one listed: the popup made last
      }
      const std::string tap = retry.empty() ? close : retry;
      if (tap.empty() || (shown("LoadingPopup") && !shown("ErrorMessagePopup"))) {
        if (std::chrono::steady_clock::now() - last_change > patience) return false;
        game.Step(10);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      game.Step(40);  // a popup that has just opened finishes growing
      game.Click(tap);
      taps_ += (taps_.empty() ? "" : ", ") + tap;
      game.Step(40);
      ++taps;
      last_change = std::chrono::steady_clock::now();
    }
    return false;
  }

  // A drag between two resting balls of one level merges them (the board refills).
  bool BoardTakesADrag(GameProcess& game) {
    json before = game.Settled();
    json a, b;
    if (!GameProcess::FindPair(before, a, b)) {
      ADD_FAILURE() << "no pair to drag on the board";
      return false;
    }
    const int created = before["puzzle"]["create_ball_count"].get<int>();
    game.Drag(a, b);
    json after = game.Settled();
    return !after.empty() && after["puzzle"]["create_ball_count"].get<int>() > created;
  }

  // While the fault lasts: waits for the game to send the request the fault
  // spoils (beyond `spoiled_before` of them) and to react to it, notes what
  // the player sees and saves a picture of it.
  void WatchTheFault(GameProcess& game, const Row& row, int spoiled_before) {
    const std::string path = GetParam().path;
    EXPECT_TRUE(
        game.WaitFor([&](const json&) { return proxy_->Spoiled(path) > spoiled_before; }, std::chrono::seconds(20)))
        << "no " << path << " request was sent";
    // A request ends by its answer or its time-out; the game reacts within frames.
    game.WaitFor(
        [](const json& s) {
          if (s.contains("load")) return s["load"]["status"] != "loading";
          for (const json& popup : s.value("popups", json::array()))
            if (popup == "LoadingPopup") return false;
          return true;
        },
        std::chrono::seconds(kTotalTimeoutMs / 1000 + 3));
    game.Step(40);
    json state = game.State();
    std::cout << "[ fault    ] " << row.name << ": scenes " << state.value("scenes", json()).dump() << ", popups "
              << state.value("popups", json()).dump() << ", load " << state.value("load", json()).dump() << ", balance "
              << state.value("point_balance", json()).dump() << "\n";
    if (const char* shots = ScreenshotDir())
      game.Send({{"cmd", "screenshot"}, {"path", (fs::path(shots) / (row.name + ".png")).string()}});
  }

  // Claims the cleared merge mission through the mission list.
  bool TapClaim(GameProcess& game) {
    if (!OpenPointMenu(game, "MissionOpenButton")) {
      ADD_FAILURE() << "the mission list does not open\n" << NodeTexts(game);
      return false;
    }
    if (!ClickWhenShown(game, "MissionGetButton_" + std::to_string(kRegularMergeRow))) {
      ADD_FAILURE() << "no claim button\n" << NodeTexts(game);
      return false;
    }
    return true;
  }
  // The claim of a player who sees it still offered after a failure.
  void ClaimAgainIfStillOffered(GameProcess& game) {
    if (game.State()["mission_counters"]["merge_ball"].get<int>() < 5) return;
    if (TapClaim(game)) {
      game.WaitFor([&](const json& s) { return s.value("popups", json::array()).size() > 1; }, std::chrono::seconds(8));
    }
  }
  bool TapExchange(GameProcess& game) {
    if (!OpenPointMenu(game, "ExchangeOpenButton") || !ClickWhenShown(game, "ExchangeButton_Amazon")) {
      ADD_FAILURE() << "no exchange button\n" << NodeTexts(game);
      return false;
    }
    return true;
  }
  bool Open(GameProcess& game, const std::string& entry) {
    if (OpenPointMenu(game, entry)) return true;
    ADD_FAILURE() << entry << " cannot be tapped\n" << NodeTexts(game);
    return false;
  }

  // Before the fault: what the flow needs (a cleared mission, points, a code).
  bool Prepare(GameProcess& game, Row& row) {
    const Flow flow = GetParam().flow;
    if (flow == Flow::PointHistory || flow == Flow::FailurePass) return true;
    json state = PlayTheRunOfSix(game);
    if (state["mission_counters"]["merge_ball"].get<int>() < 5) {
      ADD_FAILURE() << "the run of six did not clear the merge mission: " << state["mission_counters"].dump();
      return false;
    }
    if (flow == Flow::Claim || flow == Flow::Unlock) return true;
    std::string left;
    if (!TapClaim(game)) return false;
    if (!game.WaitFor([](const json& s) { return s["point_balance"] == kMissionPoints; }) || !ClosePopups(game, left)) {
      ADD_FAILURE() << "the claim did not go through: " << game.State()["point_balance"] << " " << left;
      return false;
    }
    if (flow == Flow::Exchange) return true;
    if (!TapExchange(game)) return false;
    if (!game.WaitFor([](const json& s) { return s["point_balance"] == kMissionPoints - kExchangeCost; }) ||
        !ClosePopups(game, left)) {
      ADD_FAILURE() << "the exchange did not go through: " << game.State()["point_balance"] << " " << left;
      return false;
    }
    auto codes = server_->Query(
        "SELECT g.code FROM gift_codes g JOIN exchanges e ON e.exchange_id = g.exchange_id "
        "WHERE e.user_id = " +
        row.user);
    if (codes.size() != 1) {
      ADD_FAILURE() << codes.size() << " codes";
      return false;
    }
    row.code = codes[0][0];
    return true;
  }

  // Under the fault: the player's request.
  void Act(GameProcess& game) {
    switch (GetParam().flow) {
      case Flow::Claim:
      case Flow::Unlock:
        TapClaim(game);
        break;
      case Flow::Exchange:
        TapExchange(game);
        break;
      case Flow::GiftCodes:
        Open(game, "GiftCodeOpenButton");
        break;
      case Flow::PointHistory:
        Open(game, "PointHistoryOpenButton");
        break;
      case Flow::FailurePass:
        break;
    }
  }

  // After the fault, in the running game.
  void CheckPlayable(GameProcess& game, const Row& row) {
    std::string left;
    EXPECT_TRUE(ClosePopups(game, left)) << "popups stay up: " << left << "\n" << NodeTexts(game);
    if (const char* shots = ScreenshotDir())
      game.Send({{"cmd", "screenshot"}, {"path", (fs::path(shots) / (row.name + "-after.png")).string()}});
    const Flow flow = GetParam().flow;
    if (flow == Flow::Claim || flow == Flow::Unlock) {
      ClaimAgainIfStillOffered(game);
      EXPECT_TRUE(ClosePopups(game, left)) << "popups stay up after claiming again: " << left;
    }
    if (flow == Flow::GiftCodes) {
      if (Open(game, "GiftCodeOpenButton")) {
        EXPECT_TRUE(game.WaitFor([&](const json&) { return NodeTexts(game).find(row.code) != std::string::npos; },
                                 std::chrono::seconds(10)))
            << "the code " << row.code << " is not listed once the fault has ended\n"
            << NodeTexts(game);
      }
      EXPECT_TRUE(ClosePopups(game, left)) << left;
    }
    EXPECT_TRUE(BoardTakesADrag(game)) << "the board takes no drag; popups " << game.State()["popups"].dump();
  }

  // At any time after the fault: the server's books and the balance shown.
  void CheckBooks(GameProcess& game, const Row& row) {
    const Flow flow = GetParam().flow;
    const int approvals = Approvals(row, kRegularMergeMission);
    const int exchanges = Exchanges(row);
    EXPECT_LE(approvals, 1) << "the claim was credited " << approvals << " times";
    EXPECT_LE(exchanges, flow == Flow::GiftCodes  ? 1
                         : flow == Flow::Exchange ? 1
                                                  : 0)
        << "points were spent " << exchanges << " times";
    EXPECT_EQ(
        server_->Count("SELECT COUNT(*) FROM (SELECT 1 FROM occurrences WHERE status = 'approval' AND user_id = " +
                       row.user + " GROUP BY mission_id HAVING COUNT(*) > 1)"),
        0)
        << "a mission was approved twice";
    if (flow == Flow::Claim || flow == Flow::Unlock || flow == Flow::Exchange || flow == Flow::GiftCodes) {
      EXPECT_EQ(approvals, 1) << "the claim never reached the server, though the player claimed again";
    }
    const int balance = ServerBalance(row);
    EXPECT_TRUE(game.WaitFor([&](const json& s) { return s["point_balance"] == balance; }, std::chrono::seconds(10)))
        << "the game shows " << game.State()["point_balance"] << " points, the server holds " << balance;
  }

  // The day the fault strikes: the player's request under the fault, then
  // the player's recovery once it has ended.
  void FaultDay(Row& row, int day) {
    const FlowCase& flow = GetParam();
    const int spoiled = proxy_->Spoiled(flow.path);
    proxy_->SetKeepAlive(row.keep_alive);
    if (flow.flow == Flow::FailurePass) proxy_->Inject(flow.path, row.fault);
    auto game = StartGame(row, day);
    if (flow.flow != Flow::FailurePass) {
      if (!StartsUp(*game)) {
        ADD_FAILURE() << "no start-up: " << game->State().dump();
        return;
      }
      if (!Prepare(*game, row)) return;
      taps_.clear();
      proxy_->Inject(flow.path, row.fault);
      Act(*game);
    }
    WatchTheFault(*game, row, spoiled);
    proxy_->Clear(flow.path);
    if (flow.flow == Flow::FailurePass && game->State()["scenes"] != json::array({"Main"}) &&
        !game->Node("LoadRetryButton").is_null()) {
      game->Click("LoadRetryButton");
      taps_ = "LoadRetryButton";
      game->Step(5);  // the retry is taken: the start-up runs again
    }
    if (!StartsUp(*game)) {
      ADD_FAILURE() << "after the fault: " << game->State().dump();
      return;
    }
    CheckPlayable(*game, row);
    CheckBooks(*game, row);
    std::cout << "[ player   ] " << row.name << " tapped: " << taps_ << "\n";
    taps_.clear();
    game->Quit();
    proxy_->SetKeepAlive(false);
  }

  // A start-up on `day` that must reach "Main"; then the books.
  void StartUp(Row& row, int day, bool books) {
    auto game = StartGame(row, day);
    if (!StartsUp(*game)) {
      ADD_FAILURE() << "no start-up: " << game->State().dump();
      return;
    }
    if (row.user.empty()) row.user = game->State()["point_user_id"].get<std::string>();
    if (books) CheckBooks(*game, row);
    game->Quit();
  }

  TestDir dir_;
  fs::path seed_, settings_;
  std::unique_ptr<ServerProcess> server_;
  std::unique_ptr<FaultProxy> proxy_;
  std::string taps_;  // what the player tapped to be rid of popups, for the log
};

TEST_P(PointSystemFaultTable, EveryFaultIsRecoverable) {
  const FlowCase& flow = GetParam();
  std::vector<Row> rows;
  for (Fault fault : kFaults) {
    rows.push_back(
        {fault, false, dir_.path / FaultName(fault), "", "", std::string(flow.name) + "-" + FaultName(fault)});
    StoreBoardWithARunOfSix(rows.back().data);
  }
  if (Writes(flow.flow)) {
    rows.push_back({Fault::Drop, true, dir_.path / "drop_kept_alive", "", "", std::string(flow.name) + "-drop_kept_alive"});
    StoreBoardWithARunOfSix(rows.back().data);
  }
  const int fault_day = flow.flow == Flow::FailurePass ? 2 : 1;
  for (int day = 0; day <= fault_day + 1; ++day) {
    StartServer(day);
    if (::testing::Test::HasFatalFailure()) return;
    for (Row& row : rows) {
      SCOPED_TRACE(row.name + ", day " + std::to_string(day));
      if (day != fault_day) {
        StartUp(row, day, day > fault_day);
      } else {
        FaultDay(row, day);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Flows, PointSystemFaultTable, ::testing::ValuesIn(kFlows),
                         [](const ::testing::TestParamInfo<FlowCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zorbel::e2e
