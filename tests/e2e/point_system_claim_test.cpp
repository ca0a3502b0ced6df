// Playing to a cleared mission, claiming it through the mission list, and
// spending the points on a gift code, against zorbel-server: the balance in
// the game, the approval and the exchange in the server's database, the
// code in the game's gift-code list.
#include "point_system_player.h"

namespace zorbel::e2e {
namespace {

TEST(PointSystemClaim, MergesClaimAndExchangeReachTheServer) {
  TestDir dir;
  ServerProcess server(dir.path / "server.db", SeedWithMergeMissionPaying(dir.path, 100));
  ASSERT_TRUE(server.Ready());
  const fs::path data = dir.path / "game";
  StoreBoardWithARunOfSix(data);

  // A fresh install reaches the puzzle; one chain of six clears "merge 5 times".
  GameProcess game(data, server.Url());
  ASSERT_TRUE(game.ReachMain());
  json state = PlayTheRunOfSix(game);
  ASSERT_GE(state["mission_counters"]["merge_ball"].get<int>(), 5) << state["mission_counters"].dump();
  json notice = game.Node("MissionCompleteNotice");
  ASSERT_FALSE(notice.is_null());
  EXPECT_GE(notice["y"].get<double>(), 0.0) << "the mission-complete banner has come down";

  // Claim it through the mission list.
  ASSERT_TRUE(OpenPointMenu(game, "MissionOpenButton")) << NodeTexts(game);
  const std::string get = "MissionGetButton_" + std::to_string(kFirstDayMergeRow);
  ASSERT_TRUE(ClickWhenShown(game, get)) << NodeTexts(game);
  ASSERT_TRUE(game.WaitFor([](const json& s) { return s["point_balance"] == 100; })) << game.State().dump();
  EXPECT_EQ(server.Count("SELECT COUNT(*) FROM occurrences WHERE mission_id = 104 AND status = 'approval'"), 1);
  EXPECT_EQ(server.Count("SELECT COALESCE(SUM(remaining), 0) FROM point_credits"), 100);

  // Exchange the 100 points for an Amazon code.
  game.Step(60);
  for (const char* close : {"PointGetCloseButton", "MissionPopupCloseButton"}) {
    if (game.Node(close).is_null()) continue;
    game.Click(close);
    game.Step(40);
  }
  ASSERT_TRUE(OpenPointMenu(game, "ExchangeOpenButton")) << NodeTexts(game);
  ASSERT_TRUE(ClickWhenShown(game, "ExchangeButton_Amazon")) << NodeTexts(game);
  ASSERT_TRUE(game.WaitFor([](const json& s) { return s["point_balance"] == 0; })) << game.State().dump();
  auto codes = server.Query(
      "SELECT g.code FROM gift_codes g JOIN exchanges e ON e.exchange_id = g.exchange_id ORDER BY e.exchange_id");
  ASSERT_EQ(codes.size(), 1u);
  const std::string code = codes[0][0];

  // The code is listed in the game's gift-code list.
  game.Step(60);
  for (const char* close : {"ExchangeSuccessPopupCloseButton", "PointChangePopupCloseButton"}) {
    if (game.Node(close).is_null()) continue;
    game.Click(close);
    game.Step(40);
  }
  ASSERT_TRUE(OpenPointMenu(game, "GiftCodeOpenButton")) << NodeTexts(game);
  EXPECT_TRUE(game.WaitFor([&](const json&) { return NodeTexts(game).find(code) != std::string::npos; }))
      << "code " << code << " not among\n"
      << NodeTexts(game);
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
}  // namespace zorbel::e2e
