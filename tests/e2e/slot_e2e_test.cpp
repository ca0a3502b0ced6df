// The slot against zorbel-server: opened from the mission list, the first
// play wins the guarantee's fourth prize, the popup shows 1 + "pt獲得" and the
// balance and the server's history rise by the mission's points; a second
// play the same day has no chance left, and the slot closes back to the
// board as it was.
#include <set>

#include "point_system_e2e.h"

namespace zorbel::e2e {
namespace {

constexpr int kFourthPrizeMission = 204;

std::set<std::pair<std::string, int>> Board(const json& state) {
  std::set<std::pair<std::string, int>> balls;
  for (const json& ball : state["puzzle"]["balls"])
    balls.insert({ball["uuid"].get<std::string>(), ball["level"].get<int>()});
  return balls;
}

TEST(SlotE2E, FirstPlayPaysTheFourthPrizeAndTheDaysChanceIsThenSpent) {
  TestDir dir;
  ServerProcess server(dir.path / "server.db", SeedWithOneDailyPlay(dir.path));
  ASSERT_TRUE(server.Ready());
  GameProcess game(dir.path / "game", server.Url());
  ASSERT_TRUE(game.ReachMain());
  ASSERT_TRUE(game.WaitFor([](const json& s) { return s.value("point_system_ready", false); }));
  const json before = game.Settled();
  const int balance = before["point_balance"];
  EXPECT_TRUE(before["slot"].is_null());

  // The mission list: the slot entry heads it.
  for (int tap = 0; tap < 2 && game.Node("MissionOpenButton").is_null(); ++tap) {
    ASSERT_TRUE(ClickWhenShown(game, "PointMenuButton"));
    game.Step(30);
  }
  ASSERT_TRUE(ClickWhenShown(game, "MissionOpenButton"));
  ASSERT_TRUE(ClickWhenShown(game, "LoadSlotSceneButton"));
  ASSERT_TRUE(game.StepUntil([](const json& s) { return Phase(s) == "Standby"; }, 60)) << game.State().dump();
  EXPECT_TRUE(game.Node("MissionOpenButton").is_null()) << "the game's interface is off while the slot is open";
  EXPECT_EQ(game.State()["slot"]["count"], 1);

  // The first play: start, lever, three stops, the prize paid, the popup.
  ASSERT_TRUE(ClickWhenShown(game, "SlotStartButton", 60));
  ASSERT_TRUE(game.StepUntil([](const json& s) { return Phase(s) == "WaitTapLever"; }, 120));
  ASSERT_TRUE(ClickWhenShown(game, "SlotLeverButton", 30));
  ASSERT_TRUE(game.WaitFor([](const json& s) { return Phase(s) == "ShowResultPopup"; })) << game.State().dump();
  json state = game.State();
  EXPECT_EQ(state["slot"]["result"], "FourthPrize");
  EXPECT_EQ(state["slot"]["reel_angles"], json({-55.0, -55.0, -55.0}));
  EXPECT_EQ(state["slot"]["count"], 0);
  ASSERT_TRUE(game.StepUntil([](const json& s) { return s["slot"].value("result_text", "") == "1pt獲得"; }, 60));
  EXPECT_EQ(server.Count("SELECT COUNT(*) FROM occurrences WHERE mission_id = " + std::to_string(kFourthPrizeMission) +
                         " AND status = 'approval'"),
            1);
  EXPECT_EQ(server.Count("SELECT COALESCE(SUM(remaining), 0) FROM point_credits"), 1);
  EXPECT_TRUE(game.WaitFor([&](const json& s) { return s["point_balance"] == balance + 1; })) << game.State().dump();

  // Closed: no chance left today, so the video button replaces the start.
  ASSERT_TRUE(ClickWhenShown(game, "SlotResultCloseButton", 60));
  ASSERT_TRUE(game.StepUntil([](const json& s) { return Phase(s) == "Standby"; }, 120));
  game.Step(10);
  EXPECT_TRUE(game.Node("SlotStartButton").is_null());
  EXPECT_FALSE(game.Node("SlotVideoButton").is_null());

  // Back to the board as it was.
  ASSERT_TRUE(game.Click("SlotCloseButton"));
  ASSERT_TRUE(game.StepUntil([](const json& s) { return s["slot"].is_null(); }, 60));
  const json after = game.Settled();
  EXPECT_EQ(after["scenes"], json::array({"Main"}));
  EXPECT_EQ(Board(after), Board(before));
  EXPECT_EQ(after["puzzle"]["score"], before["puzzle"]["score"]);
  EXPECT_EQ(server.Count("SELECT COUNT(*) FROM occurrences WHERE mission_id = " + std::to_string(kFourthPrizeMission)),
            1)
      << "one attempt, paid once";
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
}  // namespace zorbel::e2e
