// --record and --replay end to end: a run against zorbel-server with drags,
// a rewarded video, a pause, a debug claim and a slot play (paid through a
// mission claim) is recorded, the server is stopped, and the replay reaches
// the same state with every check equal; a record whose writer was killed
// replays to its last whole frame and says so; damaged, foreign and altered
// records get clear errors; the bug-report button keeps a masked record.
#include <fstream>
#include <sstream>

#include "kit/replay/record_format.h"
#include "point_system_e2e.h"

namespace zorbel::e2e {
namespace {

// What a replay must reach exactly: the balls (without their random ids),
// score, items, points and missions.
json Essentials(const json& state) {
  json balls = json::array();
  // Each ball becomes a plain array and the list keeps its order, so two states are equal only if
  // the balls come in the same order with exactly equal coordinates; there is no tolerance.
  for (const json& b : state["puzzle"]["balls"]) balls.push_back({b["level"], b["x"], b["y"], b["z"], b["frozen"]});
  return {{"scenes", state["scenes"]},
          {"balls", balls},
          {"score", state["puzzle"]["score"]},
          {"items", state["puzzle"]["items"]},
          {"point_balance", state["point_balance"]},
          {"missions", state["mission_counters"]}};
}

// A replay through the automation channel.
class ReplayProcess {
 public:
  // The command line names neither a data directory nor a server, so what the replay needs has to
  // come from the record. The second argument names the file that collects the messages the tests
  // read back with Slurp.
  explicit ReplayProcess(const fs::path& record, const fs::path& err)
      : proc_({ZORBEL_EXE, "--replay", record.string(), "--automation", "--no-render"}, err.string()) {}
  json Send(const json& cmd) {
    // A failed write or a missing answer gives an empty object instead of a test failure. Callers
    // therefore pick the default that fails their check: value("ok", false) where success is
    // expected, value("ok", true) where a refusal is.
    if (!proc_.WriteLine(cmd.dump())) return json::object();
    // The limit is large because one step command may replay the whole record before its single
    // answer comes.
    auto line = proc_.ReadLine(120000);
    return line ? json::parse(*line) : json::object();
  }
  int Quit() {
    // The answer to "quit" is ignored; the exit code is the result, and the tests tell 0
    // (replayed) from 3 (a state check differed).
    Send({{"cmd", "quit"}});
    return proc_.Wait();
  }

 private:
  kit::testing::ChildProcess proc_;
};

std::string Slurp(const fs::path& p) {
  // A file that can't be opened reads as an empty string, so a search for an expected message in
  // it fails instead of throwing.
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The run of the first test, shared: recording it takes a while.
struct Recorded {
  fs::path record;
  json final_state;
  long frames = 0;
};

// The checks here are EXPECT, not ASSERT, because ASSERT returns without a value and can't be used
// in a function that returns one; after a failure the run goes on. The server is declared before
// the game, so it is destroyed after it.
Recorded RecordARun(const fs::path& dir) {
  Recorded out;
  out.record = dir / "run.zrec";
  ServerProcess server(dir / "server.db", SeedWithOneDailyPlay(dir));
  EXPECT_TRUE(server.Ready());
  GameProcess game(dir / "game", server.Url(), {"--record", out.record.string(), "--debug-window"});
  EXPECT_TRUE(game.ReachMain());
  EXPECT_TRUE(game.WaitFor([](const json& s) { return s.value("point_system_ready", false); }));
  // Drags on the board.
  for (int i = 0; i < 3; ++i) {
    json state = game.Settled(), a, b;
    // A board without a matching pair ends the drags early; that is no failure, as the record then
    // just holds fewer of them.
    if (!GameProcess::FindPair(state, a, b)) break;
    game.Drag(a, b);
  }
  // A rewarded video from the item shop, watched to its reward.
  const int hammers = game.State()["puzzle"]["items"]["Hammer"];
  EXPECT_TRUE(ClickWhenShown(game, "HammerShopButton"));
  EXPECT_TRUE(ClickWhenShown(game, "ItemShopRewardButton"));
  EXPECT_TRUE(game.StepUntil([](const json& s) { return s["ads"]["fullscreen"] == "rewarded"; }, 60));
  // 310 frames: five seconds at 60 frames a second, and ten frames to spare before the close
  // button is clicked.
  game.Step(5 * 60 + 10);
  EXPECT_TRUE(game.Click("AdCloseButton"));
  EXPECT_TRUE(game.StepUntil([](const json& s) { return s["ads"]["fullscreen"] == "none"; }, 60));
  EXPECT_EQ(game.State()["puzzle"]["items"]["Hammer"], hammers + 1);
  // The app to the background and back.
  EXPECT_TRUE(game.Send({{"cmd", "pause"}}).value("ok", false));
  game.Step(30);
  EXPECT_TRUE(game.Send({{"cmd", "resume"}}).value("ok", false));
  // A claim from the debug window.
  const int before = game.State()["point_balance"];
  EXPECT_TRUE(ClickWhenShown(game, "MissionCompleteDebugButton", 60));
  // WaitFor is used where the change depends on the server's answer, which takes real time;
  // StepUntil, with its count of frames, serves for what the game does by itself.
  EXPECT_TRUE(game.WaitFor([&](const json& s) { return s["point_balance"] > before; }, std::chrono::seconds(20)))
      << game.State().dump();
  // A new baseline after the debug claim. Compared with `before`, the wait after the slot play
  // would be met at once by the points already paid here.
  const int claimed = game.State()["point_balance"];
  EXPECT_TRUE(ClickWhenShown(game, "PointGetCloseButton", 120));
  game.StepUntil([&](const json&) { return game.Node("PointGetCloseButton").is_null(); }, 120);
  // A slot play: its prize is a mission claim at the point service.
  for (int tap = 0; tap < 2 && game.Node("MissionOpenButton").is_null(); ++tap) {
    EXPECT_TRUE(ClickWhenShown(game, "PointMenuButton"));
    game.Step(30);
  }
  EXPECT_TRUE(ClickWhenShown(game, "MissionOpenButton"));
  EXPECT_TRUE(ClickWhenShown(game, "LoadSlotSceneButton"));
  EXPECT_TRUE(game.StepUntil([](const json& s) { return Phase(s) == "Standby"; }, 60));
  EXPECT_TRUE(ClickWhenShown(game, "SlotStartButton", 60));
  EXPECT_TRUE(game.StepUntil([](const json& s) { return Phase(s) == "WaitTapLever"; }, 120));
  EXPECT_TRUE(ClickWhenShown(game, "SlotLeverButton", 30));
  EXPECT_TRUE(game.WaitFor([&](const json& s) { return s["point_balance"] > claimed; })) << game.State().dump();
  EXPECT_TRUE(ClickWhenShown(game, "SlotResultCloseButton", 60));
  EXPECT_TRUE(game.StepUntil([](const json& s) { return Phase(s) == "Standby"; }, 120));
  EXPECT_TRUE(ClickWhenShown(game, "SlotCloseButton", 60));
  EXPECT_TRUE(game.StepUntil([](const json& s) { return s["slot"].is_null(); }, 60));
  // At least 1,200 frames in all.
  json state = game.State();
  long frame = state["frame"];
  // With a state check each 60 frames, 1,200 frames give the replay at least 20 checks. A run that
  // stands at frame 900 is stepped 300 more; a longer one is left as it is.
  if (frame < 1200) game.Step(static_cast<int>(1200 - frame));
  out.final_state = game.State();
  // Taken from the same answer as the final state, so the frame number and the state the replay is
  // compared with belong together.
  out.frames = out.final_state["frame"];
  EXPECT_EQ(game.Quit(), 0);
  return out;
}

// Replays one recording twice: untouched, where each check must pass, and with a single score
// raised by one, which shows that the checks notice a difference.
TEST(RecordReplayE2E, ARecordedRunReplaysWithTheServerStoppedToTheSameState) {
  TestDir dir;
  Recorded run = RecordARun(dir.path);  // the server has stopped when it returns
  ASSERT_GE(run.frames, 1200);
  ASSERT_GE(run.final_state["point_balance"].get<int>(), 2) << "the slot and the claim paid through the point service";

  ReplayProcess replay(run.record, dir.path / "replay.err");
  // Far more frames than the record holds, so the step ends at the record's end; the answer's
  // frame must then be the last recorded one.
  json step = replay.Send({{"cmd", "step"}, {"frames", 1000000}});
  ASSERT_TRUE(step.value("ok", false)) << step.dump();
  EXPECT_EQ(step["frame"], run.frames);
  EXPECT_EQ(step["replay"]["status"], "ended");
  EXPECT_TRUE(step["replay"]["complete"].get<bool>());
  // Integer division, as a last stretch of under 60 frames has no check: 1,259 frames give 20.
  EXPECT_EQ(step["replay"]["checks_passed"], run.frames / 60);
  EXPECT_EQ(Essentials(replay.Send({{"cmd", "state"}})), Essentials(run.final_state));
  // Its input is the record's.
  json refused = replay.Send({{"cmd", "pointer"}, {"action", "down"}, {"x", 10}, {"y", 10}});
  EXPECT_FALSE(refused.value("ok", true));
  EXPECT_FALSE(replay.Send({{"cmd", "click"}, {"node", "PointMenuButton"}}).value("ok", true));
  EXPECT_EQ(replay.Quit(), 0);

  // Altered: a state check that says another score is found at its frame.
  std::ifstream in(run.record);
  std::ostringstream altered;
  std::string line;
  bool changed = false;
  // The header is copied as it stands: it is bare JSON, without the nine characters that precede
  // the JSON on the lines after it.
  std::getline(in, line);
  altered << line << '\n';
  while (std::getline(in, line)) {
    json r = json::parse(line.substr(9));
    if (!changed && r["t"] == "x" && r["n"] == 120) {
      r["v"]["score"] = r["v"]["score"].get<int>() + 1;
      r["h"] = "0";
      // Encoding the line anew makes its prefix fit the changed content. With the old prefix the
      // file would be refused for its checksum, and the replay would never get to compare the
      // score.
      line = kit::replay::EncodeRecordLine(r);
      // Drops the newline the encoder ends with, since the loop adds one to each line itself.
      line.pop_back();
      changed = true;
    }
    altered << line << '\n';
  }
  ASSERT_TRUE(changed);
  fs::path bad = dir.path / "altered.zrec";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the replay opens it.
  std::ofstream(bad) << altered.str();
  ReplayProcess diverged(bad, dir.path / "altered.err");
  step = diverged.Send({{"cmd", "step"}, {"frames", 1000000}});
  EXPECT_FALSE(step.value("ok", true));
  EXPECT_EQ(step["frame"], 120) << "it stops at the first difference";
  EXPECT_NE(step.value("error", "").find("frame 120: score:"), std::string::npos) << step.dump();
  EXPECT_EQ(diverged.Quit(), 3);
}


TEST(RecordReplayE2E, AKilledRecordingReplaysToItsLastWholeFrame) {
  TestDir dir;
  ServerProcess server(dir.path / "server.db", CopySeed(dir.path));
  ASSERT_TRUE(server.Ready());
  fs::path record = dir.path / "killed.zrec";
  {
    GameProcess game(dir.path / "game", server.Url(), {"--record", record.string(), "--autoplay"});
    ASSERT_TRUE(game.ReachMain());
    // Step returns once the frames are done, so these 300 come before the kill and on top of those
    // ReachMain took; the record must therefore reach at least frame 300.
    game.Step(300);
    game.Kill();
  }
  {
    ReplayProcess replay(record, dir.path / "replay.err");
    json step = replay.Send({{"cmd", "step"}, {"frames", 1000000}});
    EXPECT_TRUE(step.value("ok", false)) << step.dump();
    EXPECT_EQ(step["replay"]["status"], "ended");
    // A cut record is not an error: the step succeeds and the exit code is 0, and this flag and
    // the message tell it from a whole one.
    EXPECT_FALSE(step["replay"]["complete"].get<bool>());
    EXPECT_GE(step["replay"]["last_frame"].get<int>(), 300);
    EXPECT_EQ(replay.Quit(), 0);
    EXPECT_NE(Slurp(dir.path / "replay.err").find("replayed to its last whole frame"), std::string::npos);
  }
  // Its tail torn off mid-line as well.
  std::string bytes = Slurp(record);
  fs::path torn = dir.path / "torn.zrec";
  // Losing 40 bytes may cost whole frames too, so below the reached frame is compared with the
  // record's own last frame and not with 300.
  std::ofstream(torn) << bytes.substr(0, bytes.size() - 40);
  ReplayProcess replay(torn, dir.path / "torn.err");
  json step = replay.Send({{"cmd", "step"}, {"frames", 1000000}});
  EXPECT_EQ(step["replay"]["status"], "ended") << step.dump();
  EXPECT_EQ(step["frame"], step["replay"]["last_frame"]);
  EXPECT_NE(step["replay"]["cut"].get<std::string>().find("cut off"), std::string::npos) << step.dump();
  EXPECT_EQ(replay.Quit(), 0);
}

TEST(RecordReplayE2E, DamagedOrForeignFilesAreRefusedWithTheReason) {
  TestDir dir;
  fs::path record = dir.path / "short.zrec";
  {
    GameProcess game(dir.path / "game", "http://127.0.0.1:9/", {"--record", record.string(), "--start-scene", "Main"});
    // 130 frames pass the checks at 60 and 120, the two that the message at the end of this test
    // counts.
    game.Step(130);
    EXPECT_EQ(game.Quit(), 0);
  }
  std::string bytes = Slurp(record);
  std::size_t check = bytes.find("{\"t\":\"x\"");
  ASSERT_NE(check, std::string::npos);
  std::string damaged = bytes;
  // Flips the lowest bit of one character inside the first state check, such as "4" to "5". The
  // length and the line breaks stay, so the checksum is what gives it away.
  damaged[check + 20] ^= 1;
  json header = json::parse(bytes.substr(0, bytes.find('\n')));
  header["version"] = 99;
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"damaged", damaged, "checksum does not match"},
      {"foreign", "<html>hello</html>\n", "not a Zorbel record"},
      {"empty", "", "the file is empty"},
      {"newer", header.dump() + bytes.substr(bytes.find('\n')), "newer than this build reads"},
  };
  for (const Case& c : cases) {
    fs::path file = dir.path / (std::string(c.name) + ".zrec");
    std::ofstream(file) << c.bytes;
    fs::path err = dir.path / (std::string(c.name) + ".err");
    // Without the automation channel the replay runs by itself and exits, so Wait needs no quit
    // command. A refused file gives 1, unlike the 3 of a differing check.
    kit::testing::ChildProcess replay({ZORBEL_EXE, "--replay", file.string(), "--no-render"}, err.string());
    EXPECT_EQ(replay.Wait(), 1) << c.name;
    EXPECT_NE(Slurp(err).find(c.says), std::string::npos) << c.name << ": " << Slurp(err);
  }
  // The intact one replays to its end without a server.
  kit::testing::ChildProcess replay({ZORBEL_EXE, "--replay", record.string(), "--no-render"},
                                    (dir.path / "ok.err").string());
  EXPECT_EQ(replay.Wait(), 0) << Slurp(dir.path / "ok.err");
  EXPECT_NE(Slurp(dir.path / "ok.err").find("reached the end of the record at frame 130; 2 state checks equal"),
            std::string::npos)
      << Slurp(dir.path / "ok.err");
}

TEST(RecordReplayE2E, TheBugReportButtonKeepsTheRunsRecordWithNoSecretInTheClear) {
  TestDir dir;
  ServerProcess server(dir.path / "server.db", CopySeed(dir.path));
  ASSERT_TRUE(server.Ready());
  GameProcess game(dir.path / "game", server.Url());
  ASSERT_TRUE(game.ReachMain());
  ASSERT_TRUE(game.WaitFor([](const json& s) { return s.value("point_system_ready", false); }));
  // The settings popup, its button, and the line that says where the record went.
  auto keptText = [&game] {
    // The state is held in a local because the loop refers into it; looping over a member of the
    // temporary would leave the reference dangling.
    const json state = game.State();
    for (const json& t : state["texts"])
      if (t["name"] == "BugReportRecordText") return t["text"].get<std::string>();
    return std::string();
  };
  std::string text;
  for (int attempt = 0; attempt < 3 && text.empty(); ++attempt) {
    if (game.Node("BugReportButton").is_null()) ClickWhenShown(game, "SettingsButton");
    if (!ClickWhenShown(game, "BugReportButton")) continue;
    // The condition also stores the text it finds, which ends the outer loop; if none shows within
    // 30 frames, the next attempt clicks again.
    game.StepUntil([&](const json&) { return !(text = keptText()).empty(); }, 30);
  }
  const std::string prefix = "不具合の記録を保存しました: ";
  ASSERT_EQ(text.rfind(prefix, 0), 0u) << "[" << text << "]";
  const fs::path kept = text.substr(prefix.size());
  EXPECT_EQ(kept.parent_path(), fs::absolute(dir.path / "game" / "bug-report"));
  EXPECT_EQ(game.Quit(), 0);

  const std::string bytes = Slurp(kept);
  std::string token;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((dir.path / "game" / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'Qz_PS_ClientToken'", -1, &stmt, nullptr);
  // The text belongs to the statement and is gone after sqlite3_finalize, so it is copied into the
  // string first. If the prepare failed, stmt is null and the token stays empty.
  if (stmt && sqlite3_step(stmt) == SQLITE_ROW) token = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  // Guards the search below: an empty token would be found at position 0 of any record, and a very
  // short one could turn up by chance.
  ASSERT_GE(token.size(), 16u);
  EXPECT_EQ(bytes.find(token), std::string::npos) << "the client token is masked";
  EXPECT_NE(bytes.find("masked-"), std::string::npos);
  EXPECT_NE(bytes.find("api/user/register"), std::string::npos) << "the point-service traffic is there";
  // A short run's report replays (to the moment it was kept) without the server.
  server.Restart(0);
  ReplayProcess replay(kept, dir.path / "replay.err");
  json step = replay.Send({{"cmd", "step"}, {"frames", 1000000}});
  EXPECT_TRUE(step.value("ok", false)) << step.dump();
  EXPECT_EQ(step["replay"]["status"], "ended");
  // A record without a single check would also end with "ok", so at least one must have been
  // compared.
  EXPECT_GT(step["replay"]["checks_passed"].get<int>(), 0);
  EXPECT_EQ(replay.Quit(), 0);
}

}  // namespace
}  // namespace zorbel::e2e
