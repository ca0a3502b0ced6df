// The mission counters in the encrypted save file survive a SIGKILL at any
// moment: a counter the game has reported (so its save call has returned)
// is never lower after a restart, and the file always opens.
#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "point_system_e2e.h"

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

TEST(PointSystemKill, CountersNeverGoBackwardsAcrossKills) {
  TestDir dir;
  ServerProcess server(dir.path / "server.db", CopySeed(dir.path));
  ASSERT_TRUE(server.Ready());
  const fs::path data = dir.path / "game";
  std::mt19937 random(20261223);
  Counters floor;

  constexpr int kKills = 8;
  for (int round = 0; round < kKills; ++round) {
    GameProcess game(data, server.Url(), {"--autoplay"});
    ASSERT_TRUE(game.ReachMain()) << "round " << round;
    const std::string when = "after kill " + std::to_string(round);
    CheckAndRaise(CountersOf(game.State()), floor, when);
    if (::testing::Test::HasFailure()) return;

    // Play a while, noting what the game reports as saved.
    for (int i = 0; i < 6; ++i) {
      game.Step(60);
      CheckAndRaise(CountersOf(game.State()), floor, "while playing, round " + std::to_string(round));
    }
    // Then kill it in the middle of a long step.
    const int delayMs = std::uniform_int_distribution<int>(0, 250)(random);
    ASSERT_TRUE(game.Process().WriteLine(json{{"cmd", "step"}, {"frames", 3000}}.dump()));
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    game.Kill();
  }

  GameProcess last(data, server.Url());
  ASSERT_TRUE(last.ReachMain());
  CheckAndRaise(CountersOf(last.State()), floor, "at the end");
  EXPECT_GT(floor["merge_ball"], 0) << "the puzzle never merged: the test proved nothing";
  for (const auto& entry : fs::recursive_directory_iterator(data))
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << "set aside: " << entry.path();
  EXPECT_EQ(last.Quit(), 0);
}

}  // namespace
}  // namespace zorbel::e2e
