// The mission counters in the encrypted save file survive a SIGKILL at any
// moment: a counter the game has reported (so its save call has returned)
// is never lower after a restart, and the file always opens.
#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "point_system_e2e.h"
#include "point_system_player.h"

namespace zorbel::e2e {
namespace {

using Counters = std::map<std::string, int>;

Counters CountersOf(const json& state) {
  Counters out;
  if (!state.contains("mission_counters")) return out;
  const json& counters = state["mission_counters"];
  for (auto it = counters.begin(); it != counters.end(); ++it) out[it.key()] = it->get<int>();
  return out;
}

// Every counter at least its floor; then the floor rises to what was seen.
void CheckAndRaise(const Counters& seen, Counters& floor, const std::string& when) {
  for (const auto& [key, least] : floor) {
    auto it = seen.find(key);
    ASSERT_NE(it, seen.end()) << key << " missing " << when;
    EXPECT_GE(it->second, least) << key << " went backwards " << when;
  }
  for (const auto& [key, value] : seen) floor[key] = std::max(floor[key], value);
}

// One chain of two resting balls, if the board has one; the state after it settles.
json PlayOneChain(GameProcess& game) {
  json state = game.Settled();
  json a, b;
  if (!GameProcess::FindPair(state, a, b)) return state;
  game.Drag(a, b);
  return game.Settled();
}

TEST(PointSystemKill, CountersNeverGoBackwardsAcrossKills) {
  TestDir dir;
  ServerProcess server(dir.path / "server.db", CopySeed(dir.path));
  ASSERT_TRUE(server.Ready());
  const fs::path data = dir.path / "game";
  std::mt19937 random(20261223);
  Counters floor;

  constexpr int kKills = 8;
  for (int round = 0; round < kKills; ++round) {
    GameProcess game(data, server.Url());
    ASSERT_TRUE(game.ReachMain()) << "round " << round << ": " << game.State().dump();
    game.Step(60);  // the board comes to rest
    CloseHouseAd(game);
    const std::string when = " (round " + std::to_string(round) + ")";
    CheckAndRaise(CountersOf(game.State()), floor, "after a kill" + when);
    if (::testing::Test::HasFailure()) return;

    // A few merges, noting what the game reports as saved.
    for (int i = 0; i < 3; ++i) CheckAndRaise(CountersOf(PlayOneChain(game)), floor, "while playing" + when);

    // Then a merge, and the kill somewhere in its frames (its level-ups save).
    json a, b;
    if (GameProcess::FindPair(game.Settled(), a, b)) {
      game.Send({{"cmd", "pointer"}, {"action", "down"}, {"x", a["screen_x"]}, {"y", a["screen_y"]}});
      game.Step(1);
      game.Send({{"cmd", "pointer"}, {"action", "move"}, {"x", b["screen_x"]}, {"y", b["screen_y"]}});
      game.Step(1);
      game.Send({{"cmd", "pointer"}, {"action", "up"}, {"x", b["screen_x"]}, {"y", b["screen_y"]}});
    }
    ASSERT_TRUE(game.Process().WriteLine(json{{"cmd", "step"}, {"frames", 240}}.dump()));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
    game.Kill();
  }

  GameProcess last(data, server.Url());
  ASSERT_TRUE(last.ReachMain());
  CheckAndRaise(CountersOf(last.State()), floor, "at the end");
  EXPECT_GE(floor["merge_ball"], kKills) << "too few merges for the test to prove anything";
  for (const auto& entry : fs::recursive_directory_iterator(data))
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << "set aside: " << entry.path();
  EXPECT_EQ(last.Quit(), 0);
}

}  // namespace
}  // namespace zorbel::e2e
