// Playing to a cleared mission, claiming it through the mission list, and
// spending the points on a gift code, against zorbel-server: the balance in
// the game, the approval and the exchange in the server's database, the
// code in the game's gift-code list.
#include <cmath>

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

// A stored board whose bottom row starts with six balls of level 0 (0.9
// apart, within reach) among balls of level 8: one chain of six merges five
// times.
constexpr float kGap = 0.9f;
std::vector<std::pair<float, float>> BoardSlots() {
  std::vector<std::pair<float, float>> slots;
  for (int row = 0; slots.size() < 40; ++row) {
    int across = row % 2 == 0 ? 7 : 6;
    float left = -kGap * static_cast<float>(across - 1) / 2;
    for (int i = 0; i < across && slots.size() < 40; ++i) slots.push_back({left + i * kGap, -3.26f + row * 0.78f});
  }
  return slots;
}
void StoreBoardWithARunOfSix(const fs::path& data) {
  json target = json::array();
  auto slots = BoardSlots();
  for (std::size_t i = 0; i < slots.size(); ++i)
    target.push_back({{"Level", i < 6 ? 0 : 8}, {"WorldPosition", {{"x", slots[i].first}, {"y", slots[i].second}, {"z", 0.0}}}});
  kit::testing::ChildProcess prefs({ZORBEL_EXE, "prefs", "set", "BallSaveData", json{{"target", target}}.dump(), "--type",
                                    "string", "--data-dir", data.string()});
  ASSERT_EQ(prefs.Wait(), 0);
}
json BallNear(const json& state, std::pair<float, float> at) {
  json best;
  double bestD = 1e9;
  for (const json& ball : state["puzzle"]["balls"]) {
    double d = std::hypot(ball["x"].get<double>() - at.first, ball["y"].get<double>() - at.second);
    if (d < bestD) bestD = d, best = ball;
  }
  EXPECT_LT(bestD, 0.3) << "no ball rests near (" << at.first << ", " << at.second << ")";
  return best;
}

// Waits for the node, lets its popup finish growing (0.6 s), then taps it.
bool ClickWhenShown(GameProcess& game, const std::string& node, int maxFrames = 120) {
  if (!game.StepUntil([&](const json&) { return !game.Node(node).is_null(); }, maxFrames)) return false;
  game.Step(40);
  return game.Click(node);
}

// The side button slides out on the first tap and opens the menu on the second.
bool OpenPointMenu(GameProcess& game, const std::string& entry) {
  for (int tap = 0; tap < 2 && game.Node(entry).is_null(); ++tap) {
    if (!ClickWhenShown(game, "PointMenuButton")) return false;
    game.Step(30);
  }
  return ClickWhenShown(game, entry);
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
  StoreBoardWithARunOfSix(data);

  // A fresh install reaches the puzzle; one chain of six clears "merge 5 times".
  GameProcess game(data, server.Url());
  ASSERT_TRUE(game.ReachMain());
  game.Step(60);  // the restored balls come to rest
  json state = game.Settled();
  auto slots = BoardSlots();
  std::vector<json> run;
  for (int i = 0; i < 6; ++i) run.push_back(BallNear(state, slots[static_cast<std::size_t>(i)]));
  game.Send({{"cmd", "pointer"}, {"action", "down"}, {"x", run[0]["screen_x"]}, {"y", run[0]["screen_y"]}});
  game.Step(1);
  for (int i = 1; i < 6; ++i) {
    game.Send({{"cmd", "pointer"}, {"action", "move"}, {"x", run[i]["screen_x"]}, {"y", run[i]["screen_y"]}});
    game.Step(1);
  }
  game.Send({{"cmd", "pointer"}, {"action", "up"}, {"x", run[5]["screen_x"]}, {"y", run[5]["screen_y"]}});
  game.Step(2);  // the release is taken at the next frame
  state = game.Settled();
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
