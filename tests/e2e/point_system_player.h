#pragma once
// What a player does with the point system in end-to-end runs: a stored board
// that clears the first-day merge mission with one chain, the point menu and
// its screens, and taps on buttons once their popups have finished growing.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "point_system_e2e.h"

namespace zorbel::e2e {

constexpr int kFirstDayMergeMission = 104;  // sheet row 3: merge 5 times
constexpr int kFirstDayMergeRow = 3;

// A seed whose first-day merge mission pays `points`.
inline fs::path SeedWithMergeMissionPaying(const fs::path& dir, int points) {
  fs::path seed = CopySeed(dir);
  json service = ReadJson(seed / "pointservice.json");
  for (json& mission : service["apps"][0]["missions"])
    if (mission["mission_id"] == kFirstDayMergeMission) mission["point"] = points;
  WriteJson(seed / "pointservice.json", service);
  return seed;
}

// The regular sheet's first merge mission (the first day's sheet is done
// after a day), made as easy as the first day's (one chain of six) and
// without a daily limit, so that a claim paid twice shows on the server.
constexpr int kRegularMergeMission = 101;
constexpr int kRegularMergeRow = 4;
inline fs::path SeedWithAnEasyRegularMergeMission(const fs::path& dir, int points) {
  fs::path seed = CopySeed(dir);
  json service = ReadJson(seed / "pointservice.json");
  for (json& mission : service["apps"][0]["missions"]) {
    if (mission["mission_id"] != kRegularMergeMission) continue;
    mission["point"] = points;
    mission["cycle_max_completes"] = 0;
  }
  WriteJson(seed / "pointservice.json", service);
  const fs::path sheet = DataHostFile(seed, "mission_prd_and_1.0.0.json");
  json missions = ReadJson(sheet);
  for (json& row : missions["MissionList"])
    if (row["MissionID"] == kRegularMergeMission) row["Value1"] = 5;
  WriteJson(sheet, missions);
  return seed;
}

// A stored board whose bottom row starts with six balls of level 0 (0.9
// apart, within reach) among balls of level 8: one chain of six merges five
// times.
constexpr float kBoardGap = 0.9f;
inline std::vector<std::pair<float, float>> BoardSlots() {
  std::vector<std::pair<float, float>> slots;
  for (int row = 0; slots.size() < 40; ++row) {
    int across = row % 2 == 0 ? 7 : 6;
    float left = -kBoardGap * static_cast<float>(across - 1) / 2;
    for (int i = 0; i < across && slots.size() < 40; ++i) slots.push_back({left + i * kBoardGap, -3.26f + row * 0.78f});
  }
  return slots;
}
inline void StoreBoardWithARunOfSix(const fs::path& data) {
  json target = json::array();
  auto slots = BoardSlots();
  for (std::size_t i = 0; i < slots.size(); ++i)
    target.push_back(
        {{"Level", i < 6 ? 0 : 8}, {"WorldPosition", {{"x", slots[i].first}, {"y", slots[i].second}, {"z", 0.0}}}});
  kit::testing::ChildProcess prefs({ZORBEL_EXE, "prefs", "set", "BallSaveData", json{{"target", target}}.dump(),
                                    "--type", "string", "--data-dir", data.string()});
  ASSERT_EQ(prefs.Wait(), 0);
}
inline json BallNear(const json& state, std::pair<float, float> at) {
  json best;
  double bestD = 1e9;
  for (const json& ball : state["puzzle"]["balls"]) {
    double d = std::hypot(ball["x"].get<double>() - at.first, ball["y"].get<double>() - at.second);
    if (d < bestD) bestD = d, best = ball;
  }
  EXPECT_LT(bestD, 0.3) << "no ball rests near (" << at.first << ", " << at.second << ")";
  return best;
}

// Draws the stored run of six as one chain; the settled state after it.
// Closes the house advert if it is over the game, as a player would.
// It is asked for once a run after the first launch; while it is on its way
// ("loading") the player waits for it.
inline void CloseHouseAd(GameProcess& game) {
  auto houseAd = [](const json& s) { return s.value("ads", json::object()).value("house_ad", std::string("none")); };
  game.StepUntil([&](const json& s) { return houseAd(s) != "loading"; }, 600);
  if (houseAd(game.State()) != "shown") return;
  // The picture's download runs on the machine's clock, not the frames'.
  game.WaitFor([&](const json&) { return !game.Node("HouseAdCloseButton").is_null(); });
  game.Click("HouseAdCloseButton");
  game.StepUntil([&](const json& s) { return houseAd(s) != "shown"; }, 120);
  game.Step(10);
}

// Presses the first ball of the run of six of the seeded board and drags
// through the others, one frame each, without letting go; the balls held.
inline std::vector<json> HoldTheRunOfSix(GameProcess& game, const json& state) {
  auto slots = BoardSlots();
  std::vector<json> run;
  for (std::size_t i = 0; i < 6; ++i) run.push_back(BallNear(state, slots[i]));
  game.Send({{"cmd", "pointer"}, {"action", "down"}, {"x", run[0]["screen_x"]}, {"y", run[0]["screen_y"]}});
  game.Step(1);
  for (std::size_t i = 1; i < 6; ++i) {
    game.Send({{"cmd", "pointer"}, {"action", "move"}, {"x", run[i]["screen_x"]}, {"y", run[i]["screen_y"]}});
    game.Step(1);
  }
  return run;
}

inline json PlayTheRunOfSix(GameProcess& game) {
  game.Step(60);  // the restored balls come to rest
  CloseHouseAd(game);
  std::vector<json> run = HoldTheRunOfSix(game, game.Settled());
  game.Send({{"cmd", "pointer"}, {"action", "up"}, {"x", run[5]["screen_x"]}, {"y", run[5]["screen_y"]}});
  game.Step(2);  // the release is taken at the next frame
  return game.Settled();
}

// The side button slides out on the first tap and opens the menu on the second.
// A house advert over the game (shown once a run after the first launch) is
// closed first, as a player would.
inline bool OpenPointMenu(GameProcess& game, const std::string& entry) {
  CloseHouseAd(game);
  for (int tap = 0; tap < 2 && game.Node(entry).is_null(); ++tap) {
    if (!ClickWhenShown(game, "PointMenuButton")) return false;
    game.Step(30);
  }
  return ClickWhenShown(game, entry);
}

// Every visible interactive node as "name=text", a line each (for failure messages).
inline std::string NodeTexts(GameProcess& game) {
  std::string all;
  for (const json& node : game.Send({{"cmd", "nodes"}}).value("nodes", json::array()))
    all += node.value("name", "") + "=" + node.value("text", "") + "\n";
  return all;
}

}  // namespace zorbel::e2e
