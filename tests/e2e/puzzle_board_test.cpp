// The puzzle board of the real program, driven through the automation
// channel: a board of known levels is written to the key-value store, chains
// are drawn with the pointer at the balls' screen positions, and the levels,
// the score and the refill are read back from "state".
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/puzzle_process.h"
#include "support/child_process.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A board of 40 balls in hexagonal rows resting on the floor (7, 6, 7, 6,
// 7, 6 and one on top), 0.9 apart: neighbours in a row are within reach
// (1.0), balls two places apart are not. Slot 0 is the bottom row's left end,
// slots 0..6 run along the bottom row.
constexpr int kBalls = 40;
constexpr float kGap = 0.9f;

struct Slot {
  float x, y;
};

std::vector<Slot> HexSlots() {
  std::vector<Slot> slots;
  for (int row = 0; static_cast<int>(slots.size()) < kBalls; ++row) {
    int across = row % 2 == 0 ? 7 : 6;
    float left = -kGap * (across - 1) / 2;
    for (int i = 0; i < across && static_cast<int>(slots.size()) < kBalls; ++i)
      slots.push_back({left + i * kGap, -3.26f + row * 0.78f});
  }
  return slots;
}

// The stored board: every slot at `background` except the given ones.
std::string SavedBoard(const std::map<int, int>& levels, int background = 8) {
  json target = json::array();
  std::vector<Slot> slots = HexSlots();
  for (int i = 0; i < kBalls; ++i) {
    auto it = levels.find(i);
    target.push_back({{"Level", it == levels.end() ? background : it->second},
                      {"WorldPosition", {{"x", slots[i].x}, {"y", slots[i].y}, {"z", 0.0}}}});
  }
  return json{{"target", target}}.dump();
}

using Puzzle = zorbel::e2e::PuzzleProcess;

json BallNearest(const json& balls, Slot at) {
  json best;
  float best_d = 1e9f;
  for (const json& b : balls) {
    float d = std::hypot(b["x"].get<float>() - at.x, b["y"].get<float>() - at.y);
    if (d < best_d) best_d = d, best = b;
  }
  EXPECT_LT(best_d, 0.3f) << "no ball settled near (" << at.x << ", " << at.y << ")";
  return best;
}

const json* BallById(const json& balls, const std::string& uuid) {
  for (const json& b : balls)
    if (b["uuid"] == uuid) return &b;
  return nullptr;
}

struct PuzzleFixture : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    // A parameterised test's name has a "/": one folder, not two.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir = fs::temp_directory_path() / ("zorbel-puzzle-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  void Seed(const std::string& board) {
    kit::testing::ChildProcess prefs(
        {ZORBEL_EXE, "prefs", "set", "BallSaveData", board, "--type", "string", "--data-dir", dir.string()});
    ASSERT_EQ(prefs.Wait(), 0);
  }
  // Starts the game on the seeded board and lets it come to rest; the balls
  // of `slots`, in that order, as the state lists them.
  std::vector<json> Start(Puzzle& game, const std::vector<int>& slots, json& state) {
    game.Step(60);
    state = game.State();
    EXPECT_EQ(state["balls"].size(), static_cast<std::size_t>(kBalls));
    EXPECT_EQ(state["create_ball_count"], kBalls) << "restored balls are counted as created";
    EXPECT_EQ(state["score"], 0);
    std::vector<Slot> all = HexSlots();
    std::vector<json> balls;
    for (int s : slots) balls.push_back(BallNearest(state["balls"], all[s]));
    return balls;
  }
};

struct ChainCase {
  const char* name;
  std::map<int, int> levels;  // slot -> level; the rest are level 8
  std::vector<int> drag;      // slots the pointer visits, pressed on the first
  int merged_level;           // of the first ball afterwards
  int score;
  std::vector<int> absorbed;  // slots whose balls are gone
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class ChainThroughThePointer : public PuzzleFixture, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainThroughThePointer, MergesIntoTheFirstBallScoresAndRefills) {
  const ChainCase& c = GetParam();
  Seed(SavedBoard(c.levels));
  Puzzle game(dir);
  std::vector<int> slots(c.drag);
  slots.insert(slots.end(), c.absorbed.begin(), c.absorbed.end());
  json before;
  std::vector<json> balls = Start(game, slots, before);
  ASSERT_EQ(balls.size(), slots.size());

  game.Pointer("down", balls[0]);
  for (std::size_t i = 1; i < c.drag.size(); ++i) game.Pointer("move", balls[i]);
  game.Pointer("up", balls[c.drag.size() - 1]);
  json after = game.Settled();

  const json* mover = BallById(after["balls"], balls[0]["uuid"]);
  ASSERT_NE(mover, nullptr) << "the first ball of the chain survives";
  EXPECT_EQ((*mover)["level"], c.merged_level);
  EXPECT_EQ(after["score"], c.score);
  for (std::size_t i = c.drag.size(); i < balls.size(); ++i)
    EXPECT_EQ(BallById(after["balls"], balls[i]["uuid"]), nullptr) << "slot " << slots[i] << " absorbed";
  // Every absorbed ball is replaced by exactly one new one.
  EXPECT_EQ(after["balls"].size(), static_cast<std::size_t>(kBalls));
  EXPECT_EQ(after["create_ball_count"], kBalls + static_cast<int>(c.absorbed.size()));
  for (const json& b : after["balls"]) {
    EXPECT_TRUE(b["inside"].get<bool>()) << b.dump();
    EXPECT_FALSE(b["frozen"].get<bool>()) << "physics resumes after the merge";
  }
  EXPECT_EQ(game.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzle, ChainThroughThePointer,
    ::testing::Values(
        // 2,2,2,3: advance levels 3, 4, 5; each absorbed ball is a scoring level-up.
        ChainCase{"RunOfThreeThenOneHigher", {{0, 2}, {1, 2}, {2, 2}, {3, 3}}, {0, 1, 2, 3}, 5, 3 + 4 + 5, {1, 2, 3}},
        // The 4 after 2,2 is refused: the chain stays 2,2.
        ChainCase{"LevelJumpOfTwoIsRefused", {{0, 2}, {1, 2}, {2, 4}}, {0, 1, 2}, 3, 3, {1}},
        // Slot 2 is 1.8 away from slot 0: a chain of one ball merges nothing.
        ChainCase{"BallOutOfReachIsRefused", {{0, 2}, {2, 2}}, {0, 2}, 2, 0, {}},
        // Back onto slot 2 drops slot 3 from the chain: 2,2,2 makes 4 (3 + 4).
        ChainCase{"DraggingBackShortensTheChain", {{0, 2}, {1, 2}, {2, 2}, {3, 2}}, {0, 1, 2, 3, 2}, 4, 3 + 4, {1, 2}}),
    [](const ::testing::TestParamInfo<ChainCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(PuzzleFixture, MergedBoardIsRestoredAfterARestart) {
  Seed(SavedBoard({{0, 3}, {1, 3}, {2, 3}}));
  json before, saved;
  {
    Puzzle game(dir);
    std::vector<json> balls = Start(game, {0, 1, 2}, before);
    game.Pointer("down", balls[0]);
    game.Pointer("move", balls[1]);
    game.Pointer("move", balls[2]);
    game.Pointer("up", balls[2]);
    saved = game.Settled();
    ASSERT_EQ(game.Quit(), 0);
  }
  // The last save is the refill's end: the same levels come back where they were.
  Puzzle game(dir);
  game.Step(1);
  json restored = game.State();
  ASSERT_EQ(restored["balls"].size(), saved["balls"].size());
  std::multiset<int> want, got;
  for (const json& b : saved["balls"]) want.insert(b["level"].get<int>());
  for (const json& b : restored["balls"]) got.insert(b["level"].get<int>());
  EXPECT_EQ(got, want);
  EXPECT_EQ(want.count(5), 1u) << "the merged 3,3,3 (advance 4, then 5)";
  EXPECT_EQ(restored["score"], 4 + 5);
  EXPECT_EQ(game.Quit(), 0);
}

// The merged ball comes towards the viewer and goes back; under the
// perspective camera it must swell where it is, not drift out of the box.
TEST_F(PuzzleFixture, MergeFinishSwellsInPlace) {
  Seed(SavedBoard({{0, 2}, {1, 2}}));
  Puzzle game(dir);
  json before;
  std::vector<json> balls = Start(game, {0, 1}, before);
  game.Pointer("down", balls[0]);
  game.Pointer("move", balls[1]);
  game.Pointer("up", balls[1]);
  json resting, lifted;
  for (int frame = 0; frame < 60 && lifted.is_null(); ++frame) {
    game.Step(1);
    json now = game.State();
    const json* mover = BallById(now["balls"], balls[0]["uuid"]);
    ASSERT_NE(mover, nullptr);
    if ((*mover)["z"].get<float>() > -0.01f)
      resting = *mover;
    else if ((*mover)["z"].get<float>() < -3.0f)
      lifted = *mover;
  }
  ASSERT_FALSE(lifted.is_null()) << "the merged ball never came 3 units towards the viewer";
  EXPECT_NEAR(lifted["screen_x"].get<float>(), resting["screen_x"].get<float>(), 3.0f);
  EXPECT_NEAR(lifted["screen_y"].get<float>(), resting["screen_y"].get<float>(), 3.0f);
  EXPECT_EQ(game.Quit(), 0);
}

// Draw on demand: a board at rest draws no frame, and a chain drawn over it
// and its merge are drawn frame by frame; at rest again, nothing more. The
// tutorial's lesson is skipped first (its finger moves over the still board).
TEST_F(PuzzleFixture, AStillBoardDrawsNoFrameUntilAChainChangesIt) {
  Seed(SavedBoard({{0, 2}, {1, 2}}));
  Puzzle game(dir, 1, true);
  json before;
  std::vector<json> balls = Start(game, {0, 1}, before);
  for (int i = 0; i < 20; ++i) {
    json nodes = game.Send({{"cmd", "nodes"}})["nodes"];
    for (const json& n : nodes)
      if (n["text"] == "スキップ") game.Click(n["name"]);
    game.Step(10);
  }
  game.Settled();
  game.Step(60);
  auto drawn = [&] { return game.Send({{"cmd", "state"}})["drawn_frames"].get<std::uint64_t>(); };
  std::uint64_t still = drawn();
  game.Step(120);
  EXPECT_EQ(drawn(), still) << "a still board is drawn again";
  game.Pointer("down", balls[0]);
  EXPECT_GT(drawn(), still) << "the touched ball's look";
  game.Pointer("move", balls[1]);
  game.Pointer("up", balls[1]);
  std::uint64_t released = drawn();
  game.Step(30);
  EXPECT_GE(drawn(), released + 25) << "the merge moves every frame";
  game.Settled();
  // The new ball comes to rest on the others (the last frames move it by
  // less than a pixel now and then); after that nothing more is drawn.
  bool rested = false;
  for (int i = 0; i < 30 && !rested; ++i) {
    std::uint64_t rest = drawn();
    game.Step(120);
    rested = drawn() == rest;
  }
  EXPECT_TRUE(rested) << "the board after the merge never came to rest";
  EXPECT_EQ(game.Quit(), 0);
}

// A visible interactive node by name from the "nodes" answer; null when there is none.
json NodeNamed(Puzzle& game, const std::string& name) {
  json nodes = game.Send({{"cmd", "nodes"}})["nodes"];
  for (const json& n : nodes)
    if (n["name"] == name) return n;
  return nullptr;
}

bool HasNode(Puzzle& game, const std::string& name) { return !NodeNamed(game, name).is_null(); }

TEST_F(PuzzleFixture, HammerBreaksTheTappedBallAfterASecondAndTheBoardRefills) {
  Seed(SavedBoard({}));
  Puzzle game(dir);
  json before;
  std::vector<json> balls = Start(game, {3}, before);
  ASSERT_EQ(before["items"]["Hammer"], 1) << "a fresh install has one hammer";
  EXPECT_EQ(NodeNamed(game, "HammerButton")["disabled"], false);

  ASSERT_EQ(game.Send({{"cmd", "click"}, {"node", "HammerButton"}})["ok"], true);
  game.Step(2);
  json using_hammer = game.State();
  EXPECT_EQ(using_hammer["input_phase"], 2) << "UseHammer";
  for (const json& b : using_hammer["balls"]) EXPECT_TRUE(b["frozen"].get<bool>()) << "the board is frozen";

  // A tap (down and up) on the ball chooses it; it breaks 1.0 s later.
  game.Pointer("down", balls[0]);
  game.Pointer("up", balls[0]);
  game.Step(50);
  EXPECT_NE(BallById(game.State()["balls"], balls[0]["uuid"]), nullptr) << "still there after 52 frames";
  game.Step(12);
  json broken = game.State();
  EXPECT_EQ(BallById(broken["balls"], balls[0]["uuid"]), nullptr);
  EXPECT_EQ(broken["items"]["Hammer"], 0);
  EXPECT_EQ(broken["score"], 0);

  json after = game.Settled();
  EXPECT_EQ(after["balls"].size(), static_cast<std::size_t>(kBalls));
  EXPECT_EQ(after["create_ball_count"], kBalls + 1);
  EXPECT_EQ(after["input_phase"], 1) << "Playing";
  for (const json& b : after["balls"]) EXPECT_FALSE(b["frozen"].get<bool>());

  // With none left the button looks disabled (its shop button does not) but
  // still opens the item shop, and the board stays playable.
  EXPECT_EQ(NodeNamed(game, "HammerButton")["disabled"], true);
  EXPECT_EQ(NodeNamed(game, "HammerShopButton")["disabled"], false);
  EXPECT_EQ(NodeNamed(game, "HeartButton")["disabled"], false);
  ASSERT_EQ(game.Send({{"cmd", "click"}, {"node", "HammerButton"}})["ok"], true);
  game.Step(30);
  EXPECT_TRUE(HasNode(game, "ItemShopCloseButton"));
  json refused = game.State();
  EXPECT_EQ(refused["input_phase"], 1);
  EXPECT_EQ(refused["items"]["Hammer"], 0);
  EXPECT_EQ(refused["balls"].size(), static_cast<std::size_t>(kBalls));
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace

namespace {

// A chain merged while the first 40 balls are still dropping: the refill it
// orders counts the balls the first fill has still to drop, so the board
// ends with 40, not 40 plus the chain's length plus what was still to come.
TEST_F(PuzzleFixture, MergeDuringTheFirstFillLeavesAFullBoardNotAnOverfullOne) {
  Puzzle game(dir);
  json pair;
  for (int tries = 0; tries < 40 && pair.is_null(); ++tries) {
    game.Step(3);
    json s = game.State();
    ASSERT_EQ(s["refills_running"], 1) << "the first fill ended before two balls touched";
    for (const json& a : s["balls"])
      for (const json& b : s["balls"])
        if (pair.is_null() && a["uuid"] != b["uuid"] && a["level"] == b["level"] &&
            std::hypot(a["x"].get<float>() - b["x"].get<float>(), a["y"].get<float>() - b["y"].get<float>()) < 1.0f)
          pair = json::array({a, b});
  }
  ASSERT_FALSE(pair.is_null());
  game.Pointer("down", pair[0]);
  game.Pointer("move", pair[1]);
  game.Pointer("up", pair[1]);
  game.Step(600);
  json after = game.State();
  EXPECT_EQ(after["refills_running"], 0);
  EXPECT_EQ(after["balls"].size(), static_cast<std::size_t>(kBalls));
  EXPECT_GT(after["score"].get<int>(), 0) << "the chain merged";
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
