#pragma once
// The real game, headless and without drawing, started on the puzzle scene
// alone with a fixed seed, driven one automation command at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/child_process.h"

namespace zorbel::e2e {

class PuzzleProcess {
 public:
  static constexpr std::size_t kBoardBalls = 40;

  // Without drawing unless `render` (the frames' logic is the same).
  explicit PuzzleProcess(const std::filesystem::path& data_dir, int seed = 1, bool render = false)
      : proc_(Arguments(data_dir, seed, render)) {}

  nlohmann::json Send(const nlohmann::json& cmd) {
    EXPECT_TRUE(proc_.WriteLine(cmd.dump()));
    auto answer = proc_.ReadLine();
    if (!answer) {
      ADD_FAILURE() << "no answer to " << cmd.dump();
      return nlohmann::json::object();
    }
    return nlohmann::json::parse(*answer);
  }
  void Step(int frames) { Send({{"cmd", "step"}, {"frames", frames}}); }
  // The puzzle's part of the state.
  nlohmann::json State() { return Send({{"cmd", "state"}})["puzzle"]; }
  bool Click(const std::string& node) { return Send({{"cmd", "click"}, {"node", node}}).value("ok", false); }
  // The text of the visible interactive node `name` ("" and a failure when there is none).
  std::string NodeText(const std::string& name) {
    nlohmann::json nodes = Send({{"cmd", "nodes"}});
    for (const nlohmann::json& n : nodes["nodes"])
      if (n["name"] == name) return n["text"];
    ADD_FAILURE() << "no node " << name << " in " << nodes.dump();
    return "";
  }
  // The pointer at a ball's screen position, then one frame.
  void Pointer(const char* action, const nlohmann::json& ball) {
    Send({{"cmd", "pointer"}, {"action", action}, {"x", ball["screen_x"]}, {"y", ball["screen_y"]}});
    Step(1);
  }
  // Steps until no merge, item or refill runs and the board is full again.
  nlohmann::json Settled(int max_frames = 900) {
    for (int frames = 0; frames < max_frames; frames += 10) {
      nlohmann::json s = State();
      if (!s["merging"] && s["refills_running"] == 0 && s["balls"].size() == kBoardBalls && s["input_phase"] != 2)
        return s;
      Step(10);
    }
    ADD_FAILURE() << "the board did not settle within " << max_frames << " frames";
    return State();
  }
  int Quit() {
    Send({{"cmd", "quit"}});
    return proc_.Wait();
  }

 private:
  static std::vector<std::string> Arguments(const std::filesystem::path& data_dir, int seed, bool render) {
    std::vector<std::string> args = {ZORBEL_EXE,   "--headless",      "--automation", "--start-scene",
                                     "Main",       "--data-dir",      data_dir.string(), "--seed",
                                     std::to_string(seed)};
    if (!render) args.push_back("--no-render");
    return args;
  }
  kit::testing::ChildProcess proc_;
};

}  // namespace zorbel::e2e
