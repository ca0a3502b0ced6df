// The game started from a shell as a player starts it: its exit status, what
// its console says and what it leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "e2e/point_system_e2e.h"

namespace zorbel::e2e {
namespace {

// Starts the built program as a child process and judges it from outside, by exit status, captured
// console text and files left on disk. Each test makes its own temporary folder and goes through
// one helper, which runs the program to its end and hands back the status with both output streams
// kept apart. The tests cover a start without a display, the help of the subcommands, and the
// console level during a start against a local server. Within a test the runs may share a data
// folder, so what one run leaves there is the next one's starting point.
struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

// `env` holds NAME=VALUE to set; DISPLAY, WAYLAND_DISPLAY, SDL_VIDEODRIVER
// and ZORBEL_LOG are always unset first, so that no machine lends its own.
Finished RunZorbel(const fs::path& dir, const std::vector<std::string>& env, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"/usr/bin/env",    "-u", "DISPLAY",   "-u", "WAYLAND_DISPLAY", "-u",
                                   "SDL_VIDEODRIVER", "-u", "ZORBEL_LOG"};
  // The order matters to env: its options come first, then the assignments, then the program.
  // ZORBEL_LOG=debug from a case is thus set after the -u that clears the inherited value.
  argv.insert(argv.end(), env.begin(), env.end());
  argv.push_back(ZORBEL_EXE);
  argv.insert(argv.end(), args.begin(), args.end());
  fs::path err_file = dir / "stderr.txt";
  Finished run;
  {
    kit::testing::ChildProcess proc(argv, err_file.string());
    proc.CloseInput();
    while (auto line = proc.ReadLine(60000)) run.out += *line + "\n";
    // The exit status is collected only after standard output has been drained, since a child
    // blocked on a full pipe would never exit.
    run.status = proc.Wait(60000);
  }
  std::ifstream in(err_file);
  std::stringstream text;
  text << in.rdbuf();
  run.err = text.str();
  return run;
}

bool IsPng(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char head[8] = {};
  in.read(head, sizeof head);
  // A missing file or one shorter than 8 bytes leaves the stream failed, so the answer is false.
  // Only the signature is compared, not the picture data.
  return in && std::string(head, 8) == std::string("\x89PNG\r\n\x1a\n", 8);
}

TEST(CommandLine, WithoutADisplayTheGameSaysSoRunsHeadlessAndNamesItsPicture) {
  TestDir dir;
  fs::path data = dir.path / "data";
  Finished run = RunZorbel(dir.path, {}, {"--data-dir", data.string(), "--start-scene", "Main", "--frames", "30"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("no display found"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("running headless with --autoplay for 30 frames"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("the last frame is in " + (data / "last-frame.png").string()), std::string::npos) << run.err;
  EXPECT_TRUE(IsPng(data / "last-frame.png"));

  // A link or a FIFO in the picture's place is replaced, never written
  // through or waited on.
  const fs::path outside = dir.path / "outside.txt";
  for (bool fifo : {false, true}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game starts.
    std::ofstream(outside) << "untouched";
    // Removes the picture of the previous run; mkfifo and create_symlink both fail on a name that
    // exists.
    fs::remove(data / "last-frame.png");
    if (fifo) {
      ASSERT_EQ(::mkfifo((data / "last-frame.png").c_str(), 0600), 0);
    } else {
      fs::create_symlink(outside, data / "last-frame.png");
    }
    run = RunZorbel(dir.path, {}, {"--data-dir", data.string(), "--start-scene", "Main", "--frames", "5"});
    EXPECT_EQ(run.status, 0) << run.err;
    // symlink_status does not follow links; plain status would report the target's type and let a
    // surviving link pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "last-frame.png"))) << (fifo ? "fifo" : "link");
    EXPECT_TRUE(IsPng(data / "last-frame.png"));
    // The mode must be exactly 0600.
    EXPECT_EQ(fs::status(data / "last-frame.png").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
    std::ifstream kept(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "untouched");
  }

  fs::path chosen = dir.path / "chosen.png";
  run = RunZorbel(
      dir.path, {},
      {"--data-dir", data.string(), "--start-scene", "Main", "--frames", "5", "--screenshot", chosen.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("the last frame is in " + chosen.string()), std::string::npos) << run.err;
  EXPECT_TRUE(IsPng(chosen));
}

TEST(CommandLine, HelpOfEverySubcommandExitsZeroWithItsUsage) {
  TestDir dir;
  struct Case {
    std::vector<std::string> args;
    std::string usage;
  };
  // The search is case-sensitive and looks at standard output alone, so help printed to standard
  // error fails the row.
  for (const Case& c : {Case{{"--help"}, "Usage:"}, Case{{"prefs", "--help"}, "usage: prefs get|set|list|delete"},
                        Case{{"prefs", "-h"}, "usage: prefs"}, Case{{"prefs", "set", "--help"}, "usage: prefs"},
                        Case{{"prefs", "help"}, "usage: prefs"}}) {
    Finished run = RunZorbel(dir.path, {}, c.args);
    EXPECT_EQ(run.status, 0) << c.args.back() << ": " << run.err;
    EXPECT_NE(run.out.find(c.usage), std::string::npos) << c.args.back() << ": " << run.out;
  }
}

// The start-up against the services, once with each console level: the
// flows' traces are debug lines, left out of a player's console and there
// for a maintainer who asks for them.
TEST(CommandLine, TheFlowsTracesShowOnlyAtTheDebugLevel) {
  TestDir dir;
  fs::path seed = CopySeed(dir.path);
  ServerProcess server(dir.path / "server.sqlite", seed);
  ASSERT_TRUE(server.Ready());
  const std::vector<std::string> traces = {"request url= ", "ミッション  init", "Country: ", "[analytics] "};
  struct Case {
    const char* name;
    std::vector<std::string> env;
    std::vector<std::string> extra;
    bool traces_shown;
  };
  // The name also becomes the run's data folder, so no case inherits state from the one before.
  for (const Case& c : {Case{"default", {}, {}, false}, Case{"--verbose", {}, {"--verbose"}, true},
                        Case{"ZORBEL_LOG=debug", {"ZORBEL_LOG=debug"}, {}, true}}) {
    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     "300",
                                     "--data-dir",
                                     (dir.path / c.name).string(),
                                     "--services",
                                     server.Url(),
                                     "--config",
                                     (fs::path(ZORBEL_SOURCE_DIR) / "assets/build/production.json").string()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    Finished run = RunZorbel(dir.path, c.env, args);
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    for (const auto& trace : traces) {
      // Comparing two booleans checks both directions: one trace found fails the default case, one
      // missing fails either debug case.
      EXPECT_EQ(run.err.find(trace) != std::string::npos, c.traces_shown) << c.name << ", " << trace << ":\n"
                                                                          << run.err;
    }
  }
}

}  // namespace
}  // namespace zorbel::e2e
