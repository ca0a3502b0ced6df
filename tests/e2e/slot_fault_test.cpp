// The slot's prize under network faults: the game talks to zorbel-server
// through the tests' fault proxy, which spoils the prize's mission action or
// its completion once. The player then does what is offered: "リトライ" on
// the error popup, or its close button (the prize is then owed, the slot
// says so, and the next opening of the slot pays it), or the game is killed
// while the request is out and started again. Whatever happened, the prize
// popup shows "1pt獲得" once, the server has one attempt of the prize's
// mission for the player, approved once, the balance shown is the server's,
// nothing is left owed, and the slot closes back to a board that takes a
// drag.
//
// With ZORBEL_E2E_SCREENSHOTS=DIR the game draws its frames and each row
// saves what the player sees while the fault lasts (DIR/slot-<row>.png),
// once the popups are dealt with (-after.png), and the prize popup as it
// shows in that opening (-paid.png) or at the next one (-next-opening.png).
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

constexpr int kFourthPrizeMission = 204;
constexpr int kConnectTimeoutMs = 2000;
constexpr int kTotalTimeoutMs = 3000;

enum class Way { Retry, Close, Kill };
struct PrizeFault {
  const char* path;
  Fault fault;
  Way way;
};
const char* WayName(Way way) { return way == Way::Retry ? "retry" : way == Way::Close ? "close" : "kill"; }
std::string RowName(const PrizeFault& row) {
  std::string path = row.path;
  return std::string(path.substr(path.rfind('/') + 1)) + "-" + FaultName(row.fault) + "-" + WayName(row.way);
}
void PrintTo(const PrizeFault& row, std::ostream* out) { *out << RowName(row); }

const PrizeFault kRows[] = {
    // The action's answer lost: nothing can have been paid; the same attempt
    // is opened again (the ticket names it).
    {"/api/mission/action", Fault::Refuse, Way::Retry},
    {"/api/mission/action", Fault::Drop, Way::Retry},
    {"/api/mission/action", Fault::Corrupt, Way::Retry},
    {"/api/mission/action", Fault::Drop, Way::Close},
    {"/api/mission/action", Fault::Hold, Way::Kill},
    // The completion's answer lost: the point history says whether it went
    // through (then no popup of failure at all), else "リトライ".
    {"/api/mission/complete", Fault::Refuse, Way::Retry},
    {"/api/mission/complete", Fault::Hold, Way::Retry},
    {"/api/mission/complete", Fault::Drop, Way::Retry},
    {"/api/mission/complete", Fault::CutShort, Way::Retry},
    {"/api/mission/complete", Fault::Corrupt, Way::Retry},
    {"/api/mission/complete", Fault::Refuse, Way::Close},
    {"/api/mission/complete", Fault::Hold, Way::Kill},
};

bool Shown(const json& state, const char* popup) {
  for (const json& p : state.value("popups", json::array()))
    if (p == popup) return true;
  return false;
}

class SlotFaultTable : public ::testing::TestWithParam<PrizeFault> {
 protected:
  void SetUp() override {
    server_ = std::make_unique<ServerProcess>(dir_.path / "server.db", SeedWithOneDailyPlay(dir_.path));
    ASSERT_TRUE(server_->Ready());
    proxy_ = std::make_unique<FaultProxy>(server_->Port());
    settings_ = ShortTimeoutSettings(dir_.path, kConnectTimeoutMs, kTotalTimeoutMs);
  }

  std::unique_ptr<GameProcess> StartGame() {
    auto game = std::make_unique<GameProcess>(dir_.path / "game", proxy_->Url("/"),
                                              std::vector<std::string>{"--config", settings_.string()},
                                              Shots() != nullptr);
    EXPECT_TRUE(game->ReachMain()) << game->State().dump();
    EXPECT_TRUE(game->WaitFor([](const json& s) { return s.value("point_system_ready", false); }));
    return game;
  }
  static const char* Shots() { return std::getenv("ZORBEL_E2E_SCREENSHOTS"); }
  void Screenshot(GameProcess& game, const std::string& suffix) {
    if (const char* shots = Shots())
      game.Send({{"cmd", "screenshot"}, {"path", (fs::path(shots) / ("slot-" + RowName(GetParam()) + suffix + ".png")).string()}});
  }

  // From the board, or from the mission list the slot was opened from.
  bool OpenSlot(GameProcess& game) {
    if (game.Node("LoadSlotSceneButton").is_null() && !OpenPointMenu(game, "MissionOpenButton")) return false;
    if (!ClickWhenShown(game, "LoadSlotSceneButton")) return false;
    return game.StepUntil([](const json& s) { return !Phase(s).empty(); }, 120);
  }
  // Back on the board: the mission list and the points popup closed.
  bool ClosePopups(GameProcess& game) {
    for (int taps = 0; taps < 6; ++taps) {
      game.Step(40);
      const json popups = game.State().value("popups", json::array());
      if (popups.empty()) return true;
      std::string close;
      for (const json& node : game.Send({{"cmd", "nodes"}}).value("nodes", json::array())) {
        const std::string name = node.value("name", "");
        if (name.size() > 11 && name.compare(name.size() - 11, 11, "CloseButton") == 0 &&
            name != "PointMenuCloseButton")
          close = name;  // the last one listed: the popup made last
      }
      if (close.empty()) continue;
      game.Click(close);
    }
    return game.State().value("popups", json::array()).empty();
  }
  bool CloseSlot(GameProcess& game) {
    return game.Click("SlotCloseButton") && game.StepUntil([](const json& s) { return s["slot"].is_null(); }, 120);
  }

  // A tap on the error popup: "リトライ" when asked for and offered, else its close.
  bool TapErrorPopup(GameProcess& game, bool retry) {
    std::string retryNode, closeNode;
    for (const json& node : game.Send({{"cmd", "nodes"}}).value("nodes", json::array())) {
      const std::string name = node.value("name", "");
      if (name.rfind("ErrorMessagePopup", 0) != 0) continue;
      if (node.value("text", "") == "リトライ") retryNode = name;
      if (name.size() > 11 && name.compare(name.size() - 11, 11, "CloseButton") == 0) closeNode = name;
    }
    const std::string tap = retry && !retryNode.empty() ? retryNode : closeNode;
    if (tap.empty()) return false;
    game.Step(40);  // the popup finishes growing
    taps_ += (taps_.empty() ? "" : ", ") + tap;
    return game.Click(tap);
  }

  // Waits until the prize popup shows, the slot has given the prize up for
  // this opening, or the error popup asks the player; true for the popup.
  bool SettlesToThePrize(GameProcess& game) {
    game.WaitFor(
        [](const json& s) {
          return Phase(s) == "ShowResultPopup" || Shown(s, "ErrorMessagePopup") ||
                 (s["slot"].is_object() && s["slot"].value("unpaid_notice", false));
        },
        std::chrono::seconds(kTotalTimeoutMs / 1000 + 20));
    game.Step(30);
    return Phase(game.State()) == "ShowResultPopup";
  }

  // Deals with error popups as the row's way says until the prize shows or
  // stays owed; true once the prize popup shows.
  bool Recover(GameProcess& game) {
    for (int taps = 0; taps < 4; ++taps) {
      if (SettlesToThePrize(game)) return true;
      if (!Shown(game.State(), "ErrorMessagePopup")) return false;
      if (!TapErrorPopup(game, GetParam().way == Way::Retry)) return false;
      game.Step(20);
    }
    return false;
  }

  void CheckThePrizeShows(GameProcess& game) {
    EXPECT_TRUE(game.StepUntil([](const json& s) { return s["slot"].value("result_text", "") == "1pt獲得"; }, 90))
        << game.State()["slot"].dump();
  }

  void CheckBooks(GameProcess& game) {
    const std::string user = game.State()["point_user_id"].dump();
    const std::string of = " FROM occurrences WHERE user_id = " + user + " AND mission_id = " +
                           std::to_string(kFourthPrizeMission);
    EXPECT_EQ(server_->Count("SELECT COUNT(*)" + of), 1) << "one attempt for the prize";
    EXPECT_EQ(server_->Count("SELECT COUNT(*)" + of + " AND status = 'approval'"), 1) << "approved once";
    const int balance =
        server_->Count("SELECT COALESCE(SUM(remaining), 0) FROM point_credits WHERE user_id = " + user);
    EXPECT_EQ(balance, 1);
    EXPECT_TRUE(game.WaitFor([&](const json& s) { return s["point_balance"] == balance; }, std::chrono::seconds(10)))
        << "the game shows " << game.State()["point_balance"] << " points, the server holds " << balance;
  }

  TestDir dir_;
  fs::path settings_;
  std::unique_ptr<ServerProcess> server_;
  std::unique_ptr<FaultProxy> proxy_;
  std::string taps_;
};

TEST_P(SlotFaultTable, ThePrizeIsPaidOnceAndShown) {
  const PrizeFault& row = GetParam();
  bool nextOpening = false;
  auto game = StartGame();
  ASSERT_TRUE(OpenSlot(*game)) << NodeTexts(*game);
  ASSERT_TRUE(game->StepUntil([](const json& s) { return Phase(s) == "Standby"; }, 120));

  // The play, with the fault on its prize's request.
  const int spoiled = proxy_->Spoiled(row.path);
  proxy_->Inject(row.path, row.fault, 1);
  ASSERT_TRUE(ClickWhenShown(*game, "SlotStartButton", 60));
  ASSERT_TRUE(game->StepUntil([](const json& s) { return Phase(s) == "WaitTapLever"; }, 120));
  ASSERT_TRUE(ClickWhenShown(*game, "SlotLeverButton", 30));
  ASSERT_TRUE(game->WaitFor([&](const json&) { return proxy_->Spoiled(row.path) > spoiled; }, std::chrono::seconds(30)))
      << "no " << row.path << " request was spoiled";

  if (row.way == Way::Kill) {
    game->Kill();  // while the request is out
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    game = StartGame();
    ASSERT_TRUE(OpenSlot(*game));
    nextOpening = true;
  } else {
    SettlesToThePrize(*game);
    json state = game->State();
    std::cout << "[ fault    ] " << RowName(row) << ": phase " << Phase(state) << ", popups "
              << state["popups"].dump() << ", notice " << state["slot"].value("unpaid_notice", false) << "\n";
    Screenshot(*game, "");
  }

  bool paid = Recover(*game);
  Screenshot(*game, "-after");
  if (!paid) {
    // Given up for this opening: the slot says so, the play has ended.
    json state = game->State();
    EXPECT_TRUE(state["slot"].value("unpaid_notice", false)) << state["slot"].dump();
    EXPECT_EQ(Phase(state), "Standby");
    EXPECT_EQ(state["slot"]["unpaid_prizes"], 1);
    EXPECT_EQ(server_->Count("SELECT COUNT(*) FROM occurrences WHERE status = 'approval' AND mission_id = " +
                             std::to_string(kFourthPrizeMission)),
              0);
    ASSERT_TRUE(CloseSlot(*game));
    ASSERT_TRUE(OpenSlot(*game));
    paid = SettlesToThePrize(*game);
    nextOpening = true;
  }
  ASSERT_TRUE(paid) << "the prize was not paid: " << game->State().dump();
  CheckThePrizeShows(*game);
  game->StepUntil([](const json& s) { return !Shown(s, "LoadingPopup"); }, 120);
  Screenshot(*game, nextOpening ? "-next-opening" : "-paid");
  CheckBooks(*game);
  EXPECT_EQ(game->State()["slot"]["unpaid_prizes"], 0);

  // The player goes on: the popup closes, the slot closes, the board plays.
  ASSERT_TRUE(ClickWhenShown(*game, "SlotResultCloseButton", 60));
  ASSERT_TRUE(game->StepUntil([](const json& s) { return Phase(s) == "Standby"; }, 120));
  EXPECT_FALSE(game->State()["slot"].value("unpaid_notice", true));
  ASSERT_TRUE(CloseSlot(*game));
  ASSERT_TRUE(ClosePopups(*game)) << game->State()["popups"].dump();
  json before = game->Settled();
  json a, b;
  ASSERT_TRUE(GameProcess::FindPair(before, a, b));
  game->Drag(a, b);
  EXPECT_GT(game->Settled()["puzzle"]["create_ball_count"].get<int>(), before["puzzle"]["create_ball_count"].get<int>())
      << "the board takes a drag";
  CheckBooks(*game);
  std::cout << "[ player   ] " << RowName(row) << " tapped: " << taps_ << "\n";
  EXPECT_EQ(game->Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, SlotFaultTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<PrizeFault>& param) {
                           std::string name = RowName(param.param);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace zorbel::e2e
