// Playing to a cleared mission, claiming it through the mission list, and
// spending the points on a gift code, against zorbel-server: the balance in
// the game, the approval and the exchange in the server's database, the
// code in the game's gift-code list.
#include "point_system_e2e.h"

namespace zorbel::e2e {
namespace {

constexpr int kFirstDayMergeMission = 104;  // sheet row 3: merge 5 times
constexpr int kFirstDayMergeRow = 3;

// The first-day merge mission pays the 100 points an exchange costs.
fs::path SeedWithRichMergeMission(const fs::path& dir) {
  fs::path seed = CopySeed(dir);
  json service = ReadJson(seed / "pointservice.json");
  for (json& mission : service["apps"][0]["missions"])
    if (mission["mission_id"] == kFirstDayMergeMission) mission["point"] = 100;
  WriteJson(seed / "pointservice.json", service);
  return seed;
}

bool ClickWhenShown(GameProcess& game, const std::string& node, int maxFrames = 120) {
  if (!game.StepUntil([&](const json&) { return !game.Node(node).is_null(); }, maxFrames)) return false;
  return game.Click(node);
}

std::string NodeTexts(GameProcess& game) {
  std::string all;
  for (const json& node : game.Send({{"cmd", "nodes"}}).value("nodes", json::array()))
    all += node.value("name", "") + "=" + node.value("text", "") + "\n";
  return all;
}

TEST(PointSystemClaim, MergesClaimAndExchangeReachTheServer) {
  TestDir dir;
  ServerProcess server(dir.path / "server.db", SeedWithRichMergeMission(dir.path));
  ASSERT_TRUE(server.Ready());
  const fs::path data = dir.path / "game";

  // The puzzle plays itself until the merge mission's counter reaches its condition.
  {
    GameProcess game(data, server.Url(), {"--autoplay"});
    ASSERT_TRUE(game.ReachMain());
    ASSERT_TRUE(game.StepUntil(
        [](const json& s) { return s["mission_counters"].value("merge_ball", 0) >= 5; }, 60 * 120, 30))
        << game.State().dump();
    EXPECT_EQ(game.Quit(), 0);
  }

  // Claim it by hand (the same day: the counter and the open attempt are kept).
  GameProcess game(data, server.Url());
  ASSERT_TRUE(game.ReachMain());
  game.Step(30);
  if (game.Node("PointMenuButton").is_null()) GTEST_SKIP() << "the point system's interface is not in this build";
  ASSERT_TRUE(ClickWhenShown(game, "PointMenuButton"));
  ASSERT_TRUE(ClickWhenShown(game, "MissionOpenButton")) << NodeTexts(game);
  const std::string get = "MissionGetButton_" + std::to_string(kFirstDayMergeRow);
  ASSERT_TRUE(ClickWhenShown(game, get)) << NodeTexts(game);
  ASSERT_TRUE(game.StepUntil([](const json& s) { return s["point_balance"] == 100; }, 600)) << game.State().dump();
  EXPECT_EQ(server.Count("SELECT COUNT(*) FROM occurrences WHERE mission_id = 104 AND status = 'approval'"), 1);
  EXPECT_EQ(server.Count("SELECT COALESCE(SUM(remaining), 0) FROM point_credits"), 100);

  // Exchange the 100 points for an Amazon code.
  game.Step(60);
  for (const char* close : {"PointChangePopupCloseButton", "MissionPopupCloseButton"}) {
    if (game.Node(close).is_null()) continue;
    game.Click(close);
    game.Step(40);
  }
  if (game.Node("ExchangeOpenButton").is_null()) {
    ASSERT_TRUE(ClickWhenShown(game, "PointMenuButton"));
  }
  ASSERT_TRUE(ClickWhenShown(game, "ExchangeOpenButton")) << NodeTexts(game);
  ASSERT_TRUE(ClickWhenShown(game, "ExchangeButton_Amazon")) << NodeTexts(game);
  ASSERT_TRUE(game.StepUntil([](const json& s) { return s["point_balance"] == 0; }, 600)) << game.State().dump();
  auto codes = server.Query(
      "SELECT g.code FROM gift_codes g JOIN exchanges e ON e.exchange_id = g.exchange_id ORDER BY e.exchange_id");
  ASSERT_EQ(codes.size(), 1u);
  const std::string code = codes[0][0];

  // The code is listed in the game's gift-code list.
  game.Step(60);
  if (!game.Node("ExchangeSuccessPopupCloseButton").is_null()) game.Click("ExchangeSuccessPopupCloseButton");
  game.Step(40);
  if (game.Node("GiftCodeOpenButton").is_null()) {
    ASSERT_TRUE(ClickWhenShown(game, "PointMenuButton"));
  }
  ASSERT_TRUE(ClickWhenShown(game, "GiftCodeOpenButton")) << NodeTexts(game);
  EXPECT_TRUE(game.StepUntil([&](const json&) { return NodeTexts(game).find(code) != std::string::npos; }, 600))
      << "code " << code << " not among\n"
      << NodeTexts(game);
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
}  // namespace zorbel::e2e
