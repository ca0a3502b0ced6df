// A claim survives a SIGKILL at any moment around it: before the request
// leaves, while the server commits, after the answer and between the game's
// own writes. One player claims on each of many days (the regular merge
// mission, without a daily limit, so a claim paid twice shows); each day the
// game is killed at a random moment after the tap (fixed seed), started
// again, and must reach "Main" and agree with the server: the balance shown
// is the server's, a claim the server has not approved is still offered (it
// is not lost), and once the player has claimed what is offered the server
// has approved the day's claim exactly once (never paid twice) and the game
// no longer offers it. The next day's start-up then settles what was left
// open.
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "point_system_player.h"

namespace zorbel::e2e {
namespace {

constexpr int kPoints = 10;
constexpr int kDays = 20;

// The claim button of the merge row, tapped once the list is up.
bool TapClaim(GameProcess& game) {
  return OpenPointMenu(game, "MissionOpenButton") &&
         ClickWhenShown(game, "MissionGetButton_" + std::to_string(kRegularMergeRow));
}

TEST(PointSystemClaimKill, ARestartAfterAKillAroundAClaimAgreesWithTheServer) {
  TestDir dir;
  ServerProcess server(dir.path / "server.db", SeedWithAnEasyRegularMergeMission(dir.path, kPoints));
  ASSERT_TRUE(server.Ready());
  const fs::path data = dir.path / "game";
  auto approvals = [&] {
    return server.Count("SELECT COUNT(*) FROM occurrences WHERE status = 'approval' AND mission_id = " +
                        std::to_string(kRegularMergeMission));
  };
  auto balance = [&] { return server.Count("SELECT COALESCE(SUM(remaining), 0) FROM point_credits"); };
  {
    GameProcess first(data, server.Url());  // the first day, with its own sheet
    ASSERT_TRUE(first.ReachMain()) << first.State().dump();
    first.Quit();
  }
  std::mt19937 random(20261224);
  int killed_before_approval = 0, killed_after_approval = 0, offered_though_approved = 0;
  for (int day = 1; day <= kDays; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    server.Restart(24 * day);
    ASSERT_TRUE(server.Ready());
    const std::vector<std::string> today = server.ClockArgs();
    StoreBoardWithARunOfSix(data);
    const int approved_before = approvals();
    {
      GameProcess game(data, server.Url(), today);
      ASSERT_TRUE(game.ReachMain()) << game.State().dump();
      ASSERT_GE(PlayTheRunOfSix(game)["mission_counters"]["merge_ball"].get<int>(), 5);
      ASSERT_TRUE(TapClaim(game)) << NodeTexts(game);
      // Frames run on while the kill comes: the tap is taken, the request
      // goes, the answer comes back and is stored within these. A third of
      // the kills come before a frame has run, a third within the first
      // milliseconds, a third at any time in the first 60 ms.
      const int window = std::uniform_int_distribution<int>(0, 2)(random);
      if (window > 0) {
        ASSERT_TRUE(game.Process().WriteLine(json{{"cmd", "step"}, {"frames", 600}}.dump()));
        const int limit_us = window == 1 ? 3000 : 60000;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, limit_us)(random)));
      }
      game.Kill();
    }
    // A request the server took before the kill is still committed after it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const bool approved = approvals() > approved_before;
    (approved ? killed_after_approval : killed_before_approval)++;

    GameProcess game(data, server.Url(), today);
    ASSERT_TRUE(game.ReachMain()) << "the restart after the kill: " << game.State().dump();
    game.Step(60);
    const int server_balance = balance();
    EXPECT_TRUE(
        game.WaitFor([&](const json& s) { return s["point_balance"] == server_balance; }, std::chrono::seconds(10)))
        << "the game shows " << game.State()["point_balance"] << ", the server holds " << server_balance;
    // A claim the server never approved is still offered (it is not lost).
    // One it approved may be offered too when the answer never arrived (the
    // game cannot know); claiming it again completes the same attempt, which
    // the server does not pay twice, and settles it.
    auto offered_now = [](const json& s) { return s["mission_counters"]["merge_ball"].get<int>() >= 5; };
    const bool offered = offered_now(game.State());
    if (!approved) {
      EXPECT_TRUE(offered) << "a claim the server never approved is gone";
    }
    if (approved && offered) ++offered_though_approved;
    if (offered && !TapClaim(game)) ADD_FAILURE() << "the claim cannot be tapped\n" << NodeTexts(game);
    if (offered) {
      EXPECT_TRUE(game.WaitFor([&](const json& s) { return approvals() > approved_before && !offered_now(s); },
                               std::chrono::seconds(10)))
          << "the claim made again is not settled: " << game.State()["mission_counters"].dump();
    }
    EXPECT_EQ(approvals(), approved_before + 1)
        << "the day's claim was approved " << approvals() - approved_before << " times";
    const int after = balance();
    EXPECT_TRUE(game.WaitFor([&](const json& s) { return s["point_balance"] == after; }, std::chrono::seconds(10)))
        << "the game shows " << game.State()["point_balance"] << ", the server holds " << after;
    EXPECT_EQ(game.Quit(), 0);
    if (::testing::Test::HasFailure()) break;
  }
  // The day after the last one: its failure pass finds nothing it cannot settle.
  server.Restart(24 * (kDays + 1));
  GameProcess last(data, server.Url(), server.ClockArgs());
  EXPECT_TRUE(last.ReachMain()) << last.State().dump();
  std::cout << "[ kills    ] before the approval " << killed_before_approval << ", after it " << killed_after_approval
            << " (the claim offered again after " << offered_though_approved << " of them)\n";
  EXPECT_GT(killed_before_approval, 0) << "no kill came before the server's approval: the test proves less";
  EXPECT_GT(killed_after_approval, 0) << "no kill came after the server's approval: the test proves less";
}

}  // namespace
}  // namespace zorbel::e2e
