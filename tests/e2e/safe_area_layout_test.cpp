#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/child_process.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The puzzle's interface under a simulated notch and home bar, in portrait
// and in a wide window: every interactive node lies inside the safe area
// (or the portrait column) and is a thumb's size (88 canvas units, that is
// 44 pixels of the 540-pixel window, on its short side).
TEST(SafeAreaLayout, EveryInteractiveNodeIsInsideTheSafeAreaAndLargeEnoughToTap) {
  struct Case {
    std::vector<std::string> args;
    double left, top, right, bottom;  // allowed region, window pixels
    double minSide;                   // pixels
  };
  const std::vector<Case> cases = {
      {{"--safe-area", "0,60,540,860"}, 0, 60, 540, 920, 44},
      {{"--width", "960", "--height", "540"},
       (960 - 540 * 1080.0 / 1920) / 2,
       0,
       (960 + 540 * 1080.0 / 1920) / 2,
       540,
       88 * 540 / 1920.0},
  };
  for (const Case& c : cases) {
    fs::path dir = fs::temp_directory_path() / ("zorbel-safe-area-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<std::string> argv = {ZORBEL_EXE, "--headless", "--automation", "--no-render", "--start-scene",
                                     "Main",     "--data-dir", dir.string(),   "--seed",      "1"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    kit::testing::ChildProcess game(argv);
    auto send = [&](const json& cmd) {
      EXPECT_TRUE(game.WriteLine(cmd.dump()));
      auto line = game.ReadLine();
      return line ? json::parse(*line) : json::object();
    };
    send({{"cmd", "step"}, {"frames", 150}});
    json nodes = send({{"cmd", "nodes"}})["nodes"];
    ASSERT_GE(nodes.size(), 5u) << c.args[0];
    for (const json& n : nodes) {
      double x = n["x"], y = n["y"], w = n["w"], h = n["h"];
      std::string name = n["name"];
      if (y + h <= 0 || x + w <= 0) continue;  // parked off the screen (the item window between uses)
      // The footer banner advert is laid out by the advertising code along
      // the window's bottom edge, not by the puzzle's interface.
      if (name.rfind("AdBanner", 0) == 0) continue;
      EXPECT_GE(x, c.left - 0.5) << name << " " << c.args[0];
      EXPECT_GE(y, c.top - 0.5) << name << " " << c.args[0];
      EXPECT_LE(x + w, c.right + 0.5) << name << " " << c.args[0];
      EXPECT_LE(y + h, c.bottom + 0.5) << name << " " << c.args[0];
      EXPECT_GE(std::min(w, h), c.minSide - 0.5) << name << " " << c.args[0];
    }
    send({{"cmd", "quit"}});
    EXPECT_EQ(game.Wait(), 0);
    fs::remove_all(dir);
  }
}

}  // namespace
