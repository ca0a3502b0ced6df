/*
 * Runs the real game as a child process and talks to it in JSON lines, one command out and one
 * answer back. Each test gets its own empty folder from the fixture, starts the game with its data
 * below that folder, and steps frames explicitly between the commands it checks. The tests cover
 * refused commands, a click that changes the picture, the end of input and a start scene that
 * doesn't exist. Every test finishes by waiting for the process and checking its exit status.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/child_process.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The real game, headless, driven line by line.
class Game {
 public:
  explicit Game(const fs::path& data_dir, const std::string& scene = "Showcase")
      : proc_({ZORBEL_EXE, "--headless", "--automation", "--data-dir", data_dir.string(), "--start-scene", scene}) {}
  json Send(const json& cmd) { return SendRaw(cmd.dump()); }
  // Takes the line as it stands, so that a test can send text that isn't JSON. Each line sent must
  // be matched by one line read, or later answers would be paired with the wrong commands. Without
  // an answer the failure is recorded and an empty object returned, whose missing keys read as
  // null, so the caller's own comparisons still run.
  json SendRaw(const std::string& line) {
    EXPECT_TRUE(proc_.WriteLine(line));
    auto answer = proc_.ReadLine();
    if (!answer) {
      ADD_FAILURE() << "no answer to " << line;
      return json::object();
    }
    return json::parse(*answer);
  }
  kit::testing::ChildProcess& Process() { return proc_; }

 private:
  kit::testing::ChildProcess proc_;
};

struct AutomationFixture : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    // The process id and the test name keep tests that run side by side out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("zorbel-e2e-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(AutomationFixture, AnswersEveryCommandAndSurvivesBadLines) {
  Game game(dir / "data");
  EXPECT_EQ(game.Send({{"cmd", "step"}, {"frames", 5}}), (json{{"ok", true}, {"frame", 5}}));

  json state = game.Send({{"cmd", "state"}});
  EXPECT_EQ(state["scenes"], json::array({"Showcase"}));

  // In turn: no JSON at all, JSON that isn't an object, a command name that isn't a string, and an
  // object without a command.
  for (const char* bad : {"not json", "[1,2]", "{\"cmd\":42}", "{}"}) {
    json a = game.SendRaw(bad);
    EXPECT_EQ(a["ok"], false) << bad;
    EXPECT_TRUE(a["error"].is_string());
  }
  EXPECT_EQ(game.Send({{"cmd", "dance"}})["error"], "unknown command: dance");
  // A refused step must not advance the counter: the 5 frames from above plus the 1 below have to
  // give 6.
  EXPECT_EQ(game.Send({{"cmd", "step"}, {"frames", -1}})["ok"], false);
  EXPECT_EQ(game.Send({{"cmd", "pointer"}, {"action", "wiggle"}, {"x", 1}, {"y", 1}})["ok"], false);
  EXPECT_EQ(game.Send({{"cmd", "click"}, {"node", "NoSuchButton"}})["ok"], false);

  // Still alive and counting after the errors.
  EXPECT_EQ(game.Send({{"cmd", "step"}, {"frames", 1}})["frame"], 6);
  EXPECT_EQ(game.Send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(game.Process().Wait(), 0);
}

TEST_F(AutomationFixture, NodesClickAndScreenshot) {
  Game game(dir / "data");
  game.Send({{"cmd", "step"}, {"frames", 2}});
  json nodes = game.Send({{"cmd", "nodes"}})["nodes"];
  // Fatal on a mismatch, because the lines below index nodes[0].
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0]["name"], "ColourButton");
  EXPECT_EQ(nodes[0]["text"], "色を変える");
  EXPECT_GT(nodes[0]["w"].get<double>(), 0);

  fs::path before = dir / "before.png", after = dir / "after.png";
  EXPECT_EQ(game.Send({{"cmd", "screenshot"}, {"path", before.string()}})["ok"], true);
  EXPECT_EQ(game.Send({{"cmd", "click"}, {"node", "ColourButton"}})["ok"], true);
  game.Send({{"cmd", "step"}, {"frames", 3}});
  EXPECT_EQ(game.Send({{"cmd", "screenshot"}, {"path", after.string()}})["ok"], true);
  // Fatal as well, since file_size throws for a file that doesn't exist.
  ASSERT_TRUE(fs::exists(before));
  ASSERT_TRUE(fs::exists(after));
  EXPECT_GT(fs::file_size(before), 1000u);
  // The tap recoloured the sphere, so the frames differ.
  std::ifstream a(before, std::ios::binary), b(after, std::ios::binary);
  std::string da((std::istreambuf_iterator<char>(a)), {}), db((std::istreambuf_iterator<char>(b)), {});
  EXPECT_NE(da, db);

  // A pointer tap at the button's centre works the same way.
  double cx = nodes[0]["x"].get<double>() + nodes[0]["w"].get<double>() / 2;
  // Half the size added to the corner: y 100 and h 60 give 130.
  double cy = nodes[0]["y"].get<double>() + nodes[0]["h"].get<double>() / 2;
  EXPECT_EQ(game.Send({{"cmd", "pointer"}, {"action", "down"}, {"x", cx}, {"y", cy}})["ok"], true);
  EXPECT_EQ(game.Send({{"cmd", "pointer"}, {"action", "up"}, {"x", cx}, {"y", cy}})["ok"], true);
  game.Send({{"cmd", "step"}, {"frames", 3}});
  game.Send({{"cmd", "quit"}});
  EXPECT_EQ(game.Process().Wait(), 0);
}

TEST_F(AutomationFixture, EndOfInputEndsTheProgramCleanly) {
  Game game(dir / "data");
  game.Send({{"cmd", "step"}, {"frames", 1}});
  // No quit command is sent here; the closed input alone has to end the process with status 0.
  game.Process().CloseInput();
  EXPECT_EQ(game.Process().Wait(), 0);
}

TEST_F(AutomationFixture, UnknownStartSceneIsAnError) {
  kit::testing::ChildProcess p(
      {ZORBEL_EXE, "--headless", "--automation", "--data-dir", (dir / "d").string(), "--start-scene", "Nowhere"});
  EXPECT_EQ(p.Wait(), 2);
}

}  // namespace
