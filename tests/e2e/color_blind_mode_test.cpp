// The colour-blind support of the real program: switched in the settings
// popup through the automation channel, it restyles the balls already on the
// board at once, and a later start comes up with it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/puzzle_process.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Seed 3 puts balls of several levels on the first board.
class Game : public zorbel::e2e::PuzzleProcess {
 public:
  explicit Game(const fs::path& data_dir) : PuzzleProcess(data_dir, 3) {}
};

// Every ball shows the look of `palette`; in the colour-blind-safe one each
// carries its level's mark (five marks in turn).
void ExpectBallsIn(const json& puzzle, const std::string& palette) {
  static const char* kMarks[] = {"none", "ring", "dots", "double_ring", "bars"};
  ASSERT_FALSE(puzzle["balls"].empty());
  for (const json& ball : puzzle["balls"]) {
    int level = ball["level"];
    EXPECT_EQ(ball["palette"], palette) << ball.dump();
    EXPECT_EQ(ball["mark"], palette == "standard" ? "none" : kMarks[level % 5]) << ball.dump();
  }
}

struct ColorBlindMode : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("zorbel-colorblind-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ColorBlindMode, SwitchRestylesTheBoardAtOnceAndHoldsAfterARestart) {
  {
    Game game(dir);
    game.Step(90);
    json puzzle = game.State();
    EXPECT_EQ(puzzle["color_blind_mode"], false);
    ExpectBallsIn(puzzle, "standard");

    ASSERT_TRUE(game.Click("SettingsButton"));
    game.Step(60);
    EXPECT_EQ(game.NodeText("ColorBlindButton"), "色覚サポート  オフ");
    ASSERT_TRUE(game.Click("ColorBlindButton"));
    game.Step(10);
    EXPECT_EQ(game.NodeText("ColorBlindButton"), "色覚サポート  オン");
    puzzle = game.State();
    EXPECT_EQ(puzzle["color_blind_mode"], true);
    ExpectBallsIn(puzzle, "color_blind");
    EXPECT_EQ(game.Quit(), 0);
  }
  {
    Game game(dir);
    game.Step(90);
    json puzzle = game.State();
    EXPECT_EQ(puzzle["color_blind_mode"], true);
    ExpectBallsIn(puzzle, "color_blind");
    // Switched off again, the board returns to the standard look.
    ASSERT_TRUE(game.Click("SettingsButton"));
    game.Step(60);
    ASSERT_TRUE(game.Click("ColorBlindButton"));
    game.Step(10);
    ExpectBallsIn(game.State(), "standard");
    EXPECT_EQ(game.Quit(), 0);
  }
}

}  // namespace
