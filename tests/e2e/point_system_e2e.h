#pragma once
// End-to-end runs of the game against a zorbel-server that the test starts:
// a private copy of the seed (patched per test), a free loopback port, the
// server's database read directly, and the game driven headless through the
// automation channel.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/child_process.h"

namespace zorbel::e2e {

using nlohmann::json;
namespace fs = std::filesystem;

inline json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return json::parse(in);
}
inline void WriteJson(const fs::path& path, const json& value) { std::ofstream(path) << value.dump(2); }

// A folder of its own for one test.
struct TestDir {
  fs::path path;
  TestDir() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests: "Name/param"
    path = fs::temp_directory_path() / ("zorbel-ps-e2e-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TestDir() { fs::remove_all(path); }
};

// The checkout's seed, copied so that a test may change it.
inline fs::path CopySeed(const fs::path& dir) {
  fs::path seed = dir / "seed";
  fs::copy(fs::path(ZORBEL_SOURCE_DIR) / "server/seed", seed, fs::copy_options::recursive);
  return seed;
}
inline fs::path DataHostFile(const fs::path& seed, const std::string& name) {
  return seed / "datahost/comexamplezorbel" / name;
}
// Merges `fields` into both settings sheets of the seed: a run gets one of
// them, by its group.
inline void UpdateSettingsSheets(const fs::path& seed, const json& fields) {
  for (const char* name : {"config_def.json", "config_boxa1_a.json"}) {
    json config = ReadJson(DataHostFile(seed, name));
    config.update(fields);
    WriteJson(DataHostFile(seed, name), config);
  }
}
// A copy of the seed that gives the slot one play a day.
inline fs::path SeedWithOneDailyPlay(const fs::path& dir) {
  fs::path seed = CopySeed(dir);
  UpdateSettingsSheets(seed, {{"daily_lottery_chance", 1}});
  return seed;
}
// The development build settings with short HTTP time-outs, so that a held
// answer costs seconds; the file's path, for --config.
inline fs::path ShortTimeoutSettings(const fs::path& dir, int connect_ms, int total_ms) {
  json settings = ReadJson(fs::path(ZORBEL_SOURCE_DIR) / "assets/build/development.json");
  settings["http_connect_timeout_ms"] = connect_ms;
  settings["http_total_timeout_ms"] = total_ms;
  fs::path path = dir / "build_settings.json";
  WriteJson(path, settings);
  return path;
}

// zorbel-server on a free port (it picks one and names it on its first line),
// its clock `clock_offset_hours` ahead: a game started for a later day gets
// the same offset (ClockArgs), so that both see the same day.
class ServerProcess {
 public:
  ServerProcess(const fs::path& db, const fs::path& seed, long clock_offset_hours = 0) : db_(db), seed_(seed) {
    Start(clock_offset_hours);
  }
  bool Ready() const { return !url_.empty(); }
  const std::string& Url() const { return url_; }
  int Port() const { return port_; }
  long ClockOffsetHours() const { return clock_offset_hours_; }
  // The game's arguments for the server's day.
  std::vector<std::string> ClockArgs() const {
    if (clock_offset_hours_ == 0) return {};
    return {"--clock-offset-hours", std::to_string(clock_offset_hours_)};
  }
  // Stops the server (SIGTERM) and starts it again on the same database and
  // seed with its clock `clock_offset_hours` ahead; it may get another port.
  void Restart(long clock_offset_hours) {
    if (proc_ && proc_->Running()) {
      ::kill(proc_->Pid(), SIGTERM);
      EXPECT_EQ(proc_->Wait(), 0) << "zorbel-server stops cleanly";
    }
    Start(clock_offset_hours);
  }

  // Rows of a query on the server's database, each column as text.
  std::vector<std::vector<std::string>> Query(const std::string& sql) const {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(db_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot open " << db_;
      sqlite3_close(db);
      return rows;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
    } else {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
          auto* text = sqlite3_column_text(stmt, i);
          row.push_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
      }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
  }
  int Count(const std::string& sql) const {
    auto rows = Query(sql);
    return rows.empty() || rows[0].empty() ? -1 : std::stoi(rows[0][0]);
  }

 private:
  void Start(long clock_offset_hours) {
    clock_offset_hours_ = clock_offset_hours;
    url_.clear();
    proc_ = std::make_unique<kit::testing::ChildProcess>(std::vector<std::string>{
        ZORBEL_SERVER_EXE, "--listen", "127.0.0.1:0", "--db", db_.string(), "--seed", seed_.string(), "--quiet",
        "--clock-offset-hours", std::to_string(clock_offset_hours)});
    auto line = proc_->ReadLine(10000);
    if (!line) return;
    auto colon = line->rfind(':');
    if (colon == std::string::npos) return;
    port_ = std::atoi(line->c_str() + colon + 1);
    url_ = "http://127.0.0.1:" + std::to_string(port_) + "/";
  }

  std::unique_ptr<kit::testing::ChildProcess> proc_;
  fs::path db_;
  fs::path seed_;
  long clock_offset_hours_ = 0;
  int port_ = 0;
  std::string url_;
};

// The game, headless, started in its first scene against the server;
// `render` draws its frames (for screenshots), else they are only run.
class GameProcess {
 public:
  GameProcess(const fs::path& dataDir, const std::string& services, std::vector<std::string> extra = {},
              bool render = false) {
    std::vector<std::string> argv = {ZORBEL_EXE,   "--headless", "--automation", "--data-dir", dataDir.string(),
                                     "--services", services,     "--seed",       "7"};
    if (!render) argv.push_back("--no-render");
    argv.insert(argv.end(), extra.begin(), extra.end());
    proc_ = std::make_unique<kit::testing::ChildProcess>(argv);
  }
  // The answer; after the game has gone (a crash), one failure and then
  // empty answers, so that a test ends without a cascade of them.
  json Send(const json& cmd) {
    if (gone_) return json::object();
    std::optional<std::string> answer;
    if (proc_->WriteLine(cmd.dump())) answer = proc_->ReadLine(60000);
    if (!answer) {
      gone_ = true;
      ADD_FAILURE() << "the game gave no answer to " << cmd.dump() << " (it has ended or hangs)";
      return json::object();
    }
    return json::parse(*answer);
  }
  bool Gone() const { return gone_; }
  json State() { return Send({{"cmd", "state"}}); }
  json Step(int frames) { return Send({{"cmd", "step"}, {"frames", frames}}); }
  // Steps a few frames at a time until `done(state)` holds; false after `maxFrames`.
  bool StepUntil(const std::function<bool(const json&)>& done, int maxFrames, int chunk = 5) {
    for (int frames = 0; frames <= maxFrames && !gone_; frames += chunk) {
      json state = State();
      if (!gone_ && done(state)) return true;
      Step(chunk);
    }
    return false;
  }
  // Start-up waits for the server, so this is bounded by the machine's clock:
  // frames without rendering run far faster than the answers come.
  bool ReachMain(std::chrono::seconds limit = std::chrono::seconds(40)) {
    return WaitFor([](const json& s) { return s.value("scenes", json::array()) == json::array({"Main"}); }, limit);
  }
  // Steps until `done(state)` holds, for at most `limit` of wall-clock time.
  bool WaitFor(const std::function<bool(const json&)>& done, std::chrono::seconds limit = std::chrono::seconds(40)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!gone_ && std::chrono::steady_clock::now() < deadline) {
      json state = State();
      if (!gone_ && done(state)) return true;
      Step(5);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  // The visible node called `name`, or null.
  json Node(const std::string& name) {
    for (const json& node : Send({{"cmd", "nodes"}}).value("nodes", json::array()))
      if (node.value("name", "") == name) return node;
    return nullptr;
  }
  json NodesStartingWith(const std::string& prefix) {
    json found = json::array();
    for (const json& node : Send({{"cmd", "nodes"}}).value("nodes", json::array()))
      if (node.value("name", "").rfind(prefix, 0) == 0) found.push_back(node);
    return found;
  }
  bool Click(const std::string& node) { return Send({{"cmd", "click"}, {"node", node}}).value("ok", false); }

  // Steps until the board is full and nothing merges, refills or moves an item.
  json Settled(int maxFrames = 900) {
    for (int frames = 0; frames < maxFrames && !gone_; frames += 10) {
      json s = State();
      const json& p = s.value("puzzle", json::object());
      if (!p.empty() && !p["merging"].get<bool>() && p["refills_running"] == 0 && p["balls"].size() == 40 &&
          p["input_phase"] != 2)
        return s;
      Step(10);
    }
    if (!gone_) ADD_FAILURE() << "the board did not settle within " << maxFrames << " frames";
    return State();
  }
  // Presses on one ball, drags to the other and lets go (one frame each).
  void Drag(const json& from, const json& to) {
    for (const auto& [action, ball] :
         {std::pair<const char*, const json*>{"down", &from}, {"move", &to}, {"up", &to}}) {
      Send({{"cmd", "pointer"}, {"action", action}, {"x", (*ball)["screen_x"]}, {"y", (*ball)["screen_y"]}});
      Step(1);
    }
    Step(2);  // the merge gets under way
  }
  // Two resting balls of one level within reach, or false when there are none.
  static bool FindPair(const json& state, json& a, json& b) {
    const json& balls = state["puzzle"]["balls"];
    for (std::size_t i = 0; i < balls.size(); ++i) {
      for (std::size_t j = i + 1; j < balls.size(); ++j) {
        if (balls[i]["level"] != balls[j]["level"] || balls[i]["frozen"] || balls[j]["frozen"]) continue;
        double dx = balls[i]["x"].get<double>() - balls[j]["x"].get<double>();
        double dy = balls[i]["y"].get<double>() - balls[j]["y"].get<double>();
        if (dx * dx + dy * dy > 0.97 * 0.97) continue;  // reach is strictly under 1.0
        a = balls[i];
        b = balls[j];
        return true;
      }
    }
    return false;
  }
  int Quit() {
    Send({{"cmd", "quit"}});
    return proc_->Wait();
  }
  // SIGKILL, whatever the game is doing (the process object ends).
  void Kill() { proc_.reset(); }
  kit::testing::ChildProcess& Process() { return *proc_; }

 private:
  std::unique_ptr<kit::testing::ChildProcess> proc_;
  bool gone_ = false;
};

// Waits for the node, lets its popup finish growing (0.6 s), then taps it.
inline bool ClickWhenShown(GameProcess& game, const std::string& node, int maxFrames = 180) {
  if (!game.StepUntil([&](const json&) { return !game.Node(node).is_null(); }, maxFrames)) return false;
  game.Step(40);
  return game.Click(node);
}

// The slot's phase, or "" while the slot is not open.
inline std::string Phase(const json& state) {
  return state["slot"].is_object() ? state["slot"].value("phase", "") : "";
}

}  // namespace zorbel::e2e
