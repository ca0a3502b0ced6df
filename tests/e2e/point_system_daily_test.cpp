// A fresh install against zorbel-server: registration, the day's missions
// actioned at start-up, nothing sent again on the same day, and on a new day
// the failure pass before the first mission of every key is actioned again.
#include "point_system_e2e.h"

namespace zorbel::e2e {
namespace {

// Attempts on the server, oldest first: "mission_id:status".
std::vector<std::string> Attempts(const ServerProcess& server) {
  std::vector<std::string> out;
  for (const auto& row : server.Query("SELECT mission_id, status FROM occurrences ORDER BY occurrence_id"))
    out.push_back(row[0] + ":" + row[1]);
  return out;
}

// One start of the game that reaches "Main" and quits cleanly, on the day
// `hours` ahead for the server and the game alike.
json StartToMain(const fs::path& data, ServerProcess& server, long hours = 0) {
  if (server.ClockOffsetHours() != hours) server.Restart(hours);
  EXPECT_TRUE(server.Ready());
  GameProcess game(data, server.Url(), server.ClockArgs());
  EXPECT_TRUE(game.ReachMain()) << game.State().dump();
  json state = game.State();
  EXPECT_EQ(game.Quit(), 0);
  return state;
}

TEST(PointSystemDaily, RegistersActionsOncePerDayAndFailsYesterdaysMissions) {
  TestDir dir;
  ServerProcess server(dir.path / "server.db", CopySeed(dir.path));
  ASSERT_TRUE(server.Ready());
  const fs::path data = dir.path / "game";

  // Day 1, a fresh install: one user, the first-day row of each first-day key.
  json state = StartToMain(data, server);
  EXPECT_TRUE(state["point_system_ready"].get<bool>());
  EXPECT_EQ(state["point_balance"], 0);
  EXPECT_FALSE(state["point_user_id"].get<std::string>().empty());
  EXPECT_EQ(server.Count("SELECT COUNT(*) FROM users"), 1);
  const std::vector<std::string> day1 = {"171:occurrence", "104:occurrence"};
  EXPECT_EQ(Attempts(server), day1);

  // Same day again: the stored option data stands for the actions; nothing is sent.
  StartToMain(data, server);
  EXPECT_EQ(server.Count("SELECT COUNT(*) FROM users"), 1);
  EXPECT_EQ(Attempts(server), day1);

  // Day 2: the regular rows; nothing of theirs was open, so only actions.
  StartToMain(data, server, 24);
  std::vector<std::string> day2 = day1;
  for (const char* id : {"101", "111", "121", "131", "141", "151"}) day2.push_back(std::string(id) + ":occurrence");
  EXPECT_EQ(Attempts(server), day2);

  // Day 3: yesterday's open attempts are reported failed, then every key starts again at its first row.
  StartToMain(data, server, 48);
  std::vector<std::string> day3 = day1;
  for (const char* id : {"101", "111", "121", "131", "141", "151"}) day3.push_back(std::string(id) + ":rejection");
  for (const char* id : {"101", "111", "121", "131", "141", "151"}) day3.push_back(std::string(id) + ":occurrence");
  EXPECT_EQ(Attempts(server), day3);
  EXPECT_EQ(server.Count("SELECT COUNT(*) FROM users"), 1);
}

}  // namespace
}  // namespace zorbel::e2e
