// What the game plays, heard through SDL's disk audio driver: the real
// program runs headless with SDL_AUDIODRIVER=disk, which writes every buffer
// the mixer makes to a file at the pace a sound card would take it. The test
// plays at a player's pace (each frame waits until the output has played
// 1/60 s), marks where in the output stream each action fell (the state's
// "sound.output_frames"), and reads the file back afterwards: music from the
// start, an effect at each connect and merge, and the settings popup's three
// switches silencing what they should, kept across a restart; and the app
// in the background silent, with its music back on return.
//
// ZORBEL_SOUND_PLOTS=DIR writes pictures of the waveforms to DIR.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/sound_capture.h"
#include "support/child_process.h"

namespace {

using nlohmann::json;
using zorbel::testing::SoundCapture;
namespace fs = std::filesystem;

constexpr std::size_t kBuffer = 1024;  // frames the device mixes at a time
constexpr float kCeiling = 0.9f;       // the mixer's limiter
constexpr std::size_t kWindow = 441;   // 10 ms at 44.1 kHz

// The stored board: 40 balls of level 8 in hexagonal rows, 0.9 apart, except
// the bottom row's first four, which are level 2 (a chain of four).
std::string SavedBoard() {
  json target = json::array();
  for (int row = 0, placed = 0; placed < 40; ++row) {
    int across = row % 2 == 0 ? 7 : 6;
    for (int i = 0; i < across && placed < 40; ++i, ++placed) {
      float x = -0.9f * (across - 1) / 2 + i * 0.9f, y = -3.26f + row * 0.78f;
      target.push_back({{"Level", placed < 4 ? 2 : 8}, {"WorldPosition", {{"x", x}, {"y", y}, {"z", 0.0}}}});
    }
  }
  return json{{"target", target}}.dump();
}

// Output frames between which something happened.
struct Span {
  std::uint64_t from = 0, to = 0;
};

bool On(const json& sound, const char* key) { return sound.value(key, false); }

// Sets the environment for the children started while it lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The game on the puzzle scene, its sound going to `capture`.
class SoundGame {
 public:
  SoundGame(const fs::path& data_dir, const fs::path& capture, const fs::path& log) {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", capture.string());
    // The haptics layer's lines are debug lines; the test counts them.
    ScopedEnv level("ZORBEL_LOG", "debug");
    proc_ = std::make_unique<kit::testing::ChildProcess>(
        std::vector<std::string>{ZORBEL_EXE, "--headless", "--automation", "--no-render", "--start-scene", "Main",
                                 "--data-dir", data_dir.string(), "--seed", "1"},
        log.string());
  }

  json Send(const json& cmd) {
    EXPECT_TRUE(proc_->WriteLine(cmd.dump()));
    auto answer = proc_->ReadLine();
    if (!answer) {
      ADD_FAILURE() << "no answer to " << cmd.dump();
      return json::object();
    }
    return json::parse(*answer);
  }
  json State() { return Send({{"cmd", "state"}}); }
  json Sound() { return State()["sound"]; }
  std::uint64_t Now() {
    json sound = Sound();
    EXPECT_TRUE(sound.is_object()) << "no sound service";
    return sound.is_object() ? sound.value("output_frames", std::uint64_t{0}) : 0;
  }

  // Waits (wall-clock) until the output has played `frames` more frames.
  void Listen(std::size_t frames) { WaitForOutput(Now() + frames); }

  // Frames at a player's pace: each one waits until the output has played
  // as long. The output positions just before the frames that sent an
  // effect to the output are added to `onsets`.
  void Play(int frames, std::vector<Span>* onsets = nullptr) {
    for (int i = 0; i < frames; ++i) {
      json before = Sound();
      Send({{"cmd", "step"}, {"frames", 1}});
      json after = Sound();
      if (before.is_null() || after.is_null() || !On(after, "output_open")) continue;
      std::uint64_t at = before.value("output_frames", std::uint64_t{0});
      if (onsets && after.value("effects_played", 0) > before.value("effects_played", 0))
        onsets->push_back({at, after.value("output_frames", at)});
      WaitForOutput(at + after["output_rate"].get<std::uint64_t>() / 60);
    }
  }

  // Frames at a player's pace until the sound's `key` is on: the clips made
  // and the device open, or the music heard, both of which wait (in no frame)
  // for a piece to render.
  void PlayUntil(const char* key) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (json sound = Sound(); !(sound.is_object() && On(sound, key)) && std::chrono::steady_clock::now() < until;
         sound = Sound()) {
      Play(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // Frames as fast as the game runs them (the interface between sounds).
  void Skip(int frames) { Send({{"cmd", "step"}, {"frames", frames}}); }

  json Ball(float x, float y) {
    json best;
    float best_d = 1e9f;
    json state = State();
    for (const json& b : state["puzzle"]["balls"]) {
      float d = std::hypot(b["x"].get<float>() - x, b["y"].get<float>() - y);
      if (d < best_d) best_d = d, best = b;
    }
    EXPECT_FALSE(best.is_null()) << "no balls";
    return best;
  }
  void Pointer(const char* action, const json& ball) {
    Send({{"cmd", "pointer"}, {"action", action}, {"x", ball["screen_x"]}, {"y", ball["screen_y"]}});
  }
  json Node(const std::string& name) {
    json nodes = Send({{"cmd", "nodes"}});
    for (const json& n : nodes["nodes"])
      if (n["name"] == name) return n;
    return nullptr;
  }
  // The node's text once it shows ("" if it does not).
  std::string Text(const std::string& name) {
    for (int i = 0; i < 120 && Node(name).is_null(); ++i) Skip(1);
    json node = Node(name);
    EXPECT_FALSE(node.is_null()) << name << " is not shown; popups: " << State()["popups"].dump();
    return node.is_object() ? node.value("text", "") : "";
  }
  // Taps the node once it shows (a popup grows for a while first).
  void Tap(const std::string& name) {
    for (int i = 0; i < 120 && Node(name).is_null(); ++i) Skip(1);
    Skip(40);
    EXPECT_TRUE(Send({{"cmd", "click"}, {"node", name}}).value("ok", false)) << name;
    Skip(2);
  }
  // Presses a ball and lets it go: a chain of one, which merges nothing.
  void Press(const json& ball, std::vector<Span>* onsets) {
    Pointer("down", ball);
    Play(1, onsets);
    Pointer("up", ball);
    Play(12, onsets);
  }
  int Quit() {
    Send({{"cmd", "quit"}});
    return proc_->Wait();
  }

 private:
  void WaitForOutput(std::uint64_t frames) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Now() < frames) {
      if (std::chrono::steady_clock::now() > give_up) {
        ADD_FAILURE() << "the audio output stopped at frame " << Now();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
  }
  std::unique_ptr<kit::testing::ChildProcess> proc_;
};

struct SoundE2e : ::testing::Test {
  fs::path dir;
  std::string plots;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zorbel-sound-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    if (const char* p = std::getenv("ZORBEL_SOUND_PLOTS")) plots = p;
    kit::testing::ChildProcess prefs({ZORBEL_EXE, "prefs", "set", "BallSaveData", SavedBoard(), "--type", "string",
                                      "--data-dir", (dir / "data").string()});
    ASSERT_EQ(prefs.Wait(), 0);
  }
  void TearDown() override { fs::remove_all(dir); }

  void Plot(const SoundCapture& capture, const std::string& name, std::size_t from, std::size_t to) {
    if (plots.empty()) return;
    fs::create_directories(plots);
    EXPECT_TRUE(capture.WritePng((fs::path(plots) / (name + ".png")).string(), from, to, kCeiling)) << name;
  }
  SoundCapture Read(const fs::path& path) {
    SoundCapture capture;
    std::string error;
    EXPECT_TRUE(capture.Load(path.string(), &error)) << error;
    return capture;
  }
};

int Count(const fs::path& log, const std::string& text) {
  std::ifstream in(log);
  int n = 0;
  for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
  return n;
}

// Where the actions of the first run fell in the output stream.
struct Marks {
  Span lone_connect, vibe_off_connect, silent_connect;
  std::vector<Span> chain;   // the four connects of the drag
  std::vector<Span> merges;  // the level-ups
  std::uint64_t pile_up = 0, se_off_connect = 0, bgm_off = 0, bgm_off_done = 0, end = 0;
};

TEST_F(SoundE2e, MusicFromTheStartAnEffectPerConnectAndMergeAndTheSwitchesSilenceWhatTheyShould) {
  const fs::path capture_path = dir / "first.raw", log = dir / "first.log";
  Marks m;
  int haptics_before_vibe_off = 0;
  {
    SoundGame game(dir / "data", capture_path, log);
    game.Send({{"cmd", "step"}, {"frames", 1}});
    json sound = game.Sound();
    ASSERT_FALSE(sound.is_null());
    EXPECT_FALSE(sound["clips_ready"].get<bool>()) << "the first frame does not wait for the clips";
    EXPECT_FALSE(sound["output_open"].get<bool>()) << "nor for the audio device";
    EXPECT_TRUE(On(sound, "bgm_on") && On(sound, "se_on") && On(sound, "haptic_on"))
        << "a fresh store has everything on";
    game.Play(1);
    EXPECT_FALSE(game.Sound()["clips_ready"].get<bool>()) << "nor does the second: the music renders meanwhile";
    game.PlayUntil("clips_ready");
    sound = game.Sound();
    ASSERT_TRUE(On(sound, "clips_ready") && On(sound, "output_open")) << sound.dump();
    ASSERT_EQ(sound["output_rate"], 44100);
    game.Play(36);  // the board comes to rest; music alone

    // A lone connect: press a ball, lift the finger.
    std::vector<Span> onsets;
    game.Press(game.Ball(0.0f, -3.26f + 3 * 0.78f), &onsets);
    ASSERT_EQ(onsets.size(), 1u) << "one connect effect";
    m.lone_connect = onsets[0];

    // The chain of four level-2 balls, held a moment, then let go: four
    // connects, then one merge effect per level-up.
    std::vector<json> chain;
    for (int i = 0; i < 4; ++i) chain.push_back(game.Ball(-2.7f + 0.9f * i, -3.26f));
    game.Pointer("down", chain[0]);
    game.Play(1, &m.chain);
    for (int i = 1; i < 4; ++i) {
      game.Pointer("move", chain[i]);
      game.Play(2, &m.chain);
    }
    game.Play(12, &m.chain);
    game.Pointer("up", chain[3]);
    game.Play(60, &m.merges);
    EXPECT_EQ(m.chain.size(), 4u);
    EXPECT_EQ(m.merges.size(), 3u);
    // A pile-up: four presses as fast as the game takes them, so four
    // connects start within a buffer or two of each other over the music.
    m.pile_up = game.Now();
    json pressed = game.Ball(0.0f, -1.0f);
    for (int i = 0; i < 4; ++i) {
      game.Pointer("down", pressed);
      game.Skip(1);
      game.Pointer("up", pressed);
      game.Skip(1);
    }
    game.Listen(12 * kBuffer);
    haptics_before_vibe_off = game.Sound()["haptic_requests"];
    EXPECT_GE(haptics_before_vibe_off, 5) << "connects and merges ask for haptics while vibration is on";

    // Vibration off: nothing audible changes.
    game.Tap("SettingsButton");
    game.Tap("VibeButton");
    game.Tap("SettingsCloseButton");
    game.Skip(40);
    game.Listen(4 * kBuffer);
    EXPECT_FALSE(On(game.Sound(), "haptic_on"));
    onsets.clear();
    json ball = game.Ball(0.0f, -1.0f);
    game.Press(ball, &onsets);
    ASSERT_EQ(onsets.size(), 1u) << "vibration off does not silence the effect";
    m.vibe_off_connect = onsets[0];
    EXPECT_EQ(game.Sound()["haptic_requests"], haptics_before_vibe_off) << "and nothing reaches the haptics";

    // Effects off: a connect is silent, the music goes on.
    game.Tap("SettingsButton");
    game.Tap("SeButton");
    game.Tap("SettingsCloseButton");
    game.Skip(40);
    game.Listen(4 * kBuffer);
    int played = game.Sound()["effects_played"];
    m.se_off_connect = game.Now();
    game.Press(ball, nullptr);
    EXPECT_EQ(game.Sound()["effects_played"], played);

    // Music off; effects and vibration back on: a connect over silence.
    game.Tap("SettingsButton");
    m.bgm_off = game.Now();
    game.Tap("BgmButton");
    m.bgm_off_done = game.Now();
    game.Tap("SeButton");
    game.Tap("VibeButton");
    game.Tap("SettingsCloseButton");
    game.Skip(30);
    game.Listen(8 * kBuffer);
    onsets.clear();
    game.Press(ball, &onsets);
    game.Play(6);
    ASSERT_EQ(onsets.size(), 1u);
    m.silent_connect = onsets[0];
    sound = game.Sound();
    EXPECT_FALSE(On(sound, "bgm_on"));
    EXPECT_TRUE(On(sound, "se_on") && On(sound, "haptic_on"));
    EXPECT_EQ(sound["haptic_requests"], haptics_before_vibe_off + 1);
    m.end = game.Now();
    EXPECT_EQ(game.Quit(), 0);
  }
  EXPECT_EQ(Count(log, "[haptic] "), haptics_before_vibe_off + 1) << "every request is in the haptics layer's log";

  SoundCapture c = Read(capture_path);
  ASSERT_GE(c.Frames(), m.end);
  const float quiet = 0.005f;

  // Music from the moment the device opens (the frame after the first).
  std::size_t music = c.FirstWindowAbove(0, c.Frames(), kWindow, quiet);
  // The device's first buffer or two go out while the clips are being made.
  EXPECT_LE(music, 3 * kBuffer) << "music within three buffers of the device opening";
  RecordProperty("music_onset_ms", std::to_string(1000.0 * static_cast<double>(music) / 44100));
  for (std::size_t at = music; at + 4410 < m.bgm_off; at += 4410)
    ASSERT_GT(c.Rms(at, 4410), 0.01f) << "music goes on at frame " << at;
  const float baseline = c.LoudestWindow(music, m.lone_connect.from - kBuffer, kWindow);
  EXPECT_LT(baseline, 0.15f);
  const float effect = baseline + 0.08f;

  // Each effect: louder than the music, starting where its frame fell.
  // (The frame that asked for it ran while the output went from `from` to
  // `to`; the effect begins at the next buffer mixed after its request.)
  auto starts_at = [&](const Span& mark, const char* what) {
    std::size_t from = mark.from > 2 * kBuffer ? mark.from - 2 * kBuffer : 0;
    std::size_t onset = c.FirstWindowAbove(from, mark.to + 6 * kBuffer, kWindow, effect);
    EXPECT_LE(onset, mark.to + 2 * kBuffer)
        << what << " at " << mark.from << " not heard (music peaks at " << baseline << ")";
    return onset;
  };

  std::size_t lone = starts_at(m.lone_connect, "the lone connect");
  starts_at(m.chain.at(0), "the chain's first connect");
  for (const Span& merge : m.merges) starts_at(merge, "a merge");
  starts_at(m.vibe_off_connect, "the connect with vibration off");
  std::size_t alone = starts_at(m.silent_connect, "the connect without music");

  // Effects off: only the music.
  float se_off = c.LoudestWindow(m.se_off_connect, m.se_off_connect + 12 * kBuffer, kWindow);
  EXPECT_LT(se_off, baseline + 0.02f) << "effects off";
  EXPECT_GT(se_off, 0.01f) << "the music goes on";

  // Music off: it fades within a few milliseconds of the buffer it fell in,
  // then silence until the next effect.
  std::size_t silent_from = m.bgm_off_done + 2 * kBuffer;
  EXPECT_EQ(c.Peak(silent_from, m.silent_connect.from), 0.0f) << "music off is silence";
  EXPECT_LT(c.LargestStep(m.bgm_off, silent_from), 0.03f) << "and it stops without a click";

  // The pile-up would sum to well over 1: the limiter holds it under its
  // ceiling without squaring it off.
  EXPECT_GT(c.Peak(m.pile_up, m.pile_up + 8 * kBuffer), 0.75f) << "the pile-up is loud";
  EXPECT_LT(c.LargestStep(m.pile_up, m.pile_up + 8 * kBuffer), 0.15f);

  // The whole capture: never clipped, never a jump.
  EXPECT_LE(c.Peak(0, c.Frames()), kCeiling + 1e-4f);
  EXPECT_LT(c.LargestStep(0, c.Frames()), 0.2f);
  EXPECT_LT(c.LargestStep(alone - kWindow, alone + 4 * kWindow), 0.06f) << "the lone tone starts without a click";

  Plot(c, "overview", 0, c.Frames());
  Plot(c, "music-start", 0, music + 8820);
  Plot(c, "connect-over-music", lone - 441, lone + 6615);
  Plot(c, "chain-and-merges-over-music", m.chain.at(0).from, m.merges.back().to + 13230);
  Plot(c, "pile-up-over-music", m.pile_up, m.pile_up + 8 * kBuffer);
  Plot(c, "music-off", m.bgm_off_done - 4 * kBuffer, silent_from + 2205);
  Plot(c, "connect-alone", alone - 220, alone + 5733);
  Plot(c, "connect-alone-start", alone - 110, alone + 331);
  Plot(c, "connect-alone-end", alone + 4410, alone + 5292);

  // A restart keeps the switches: no music, until it is switched on again.
  const fs::path second_path = dir / "second.raw";
  std::uint64_t switched_on = 0, second_end = 0;
  {
    SoundGame game(dir / "data", second_path, dir / "second.log");
    game.Play(2);
    json sound = game.Sound();
    EXPECT_FALSE(On(sound, "bgm_on"));
    EXPECT_TRUE(On(sound, "se_on") && On(sound, "haptic_on"));
    game.Play(12);
    game.Tap("SettingsButton");
    EXPECT_NE(game.Text("BgmButton").find("オフ"), std::string::npos);
    EXPECT_NE(game.Text("SeButton").find("オン"), std::string::npos);
    EXPECT_NE(game.Text("VibeButton").find("オン"), std::string::npos);
    switched_on = game.Now();
    game.Tap("BgmButton");
    // Its piece, never wanted before in this run, renders first.
    game.PlayUntil("music_heard");
    game.Listen(12 * kBuffer);
    second_end = game.Now();
    EXPECT_EQ(game.Quit(), 0);
  }
  SoundCapture second = Read(second_path);
  ASSERT_GE(second.Frames(), second_end);
  EXPECT_EQ(second.Peak(0, switched_on), 0.0f) << "music stays off after a restart";
  std::size_t back = second.FirstWindowAbove(switched_on, second_end, kWindow, quiet);
  EXPECT_LT(back, second_end) << "switching it on restarts it";
  EXPECT_GT(second.Rms(back, 4410), 0.01f);
  Plot(second, "music-switched-on-after-restart", switched_on, second_end);
}

// The app to the background ("pause", as minimising the window does): the
// music fades out within the buffer the pause fell in and the output stays
// silent, a connect asked for meanwhile never heard, not even on return;
// back ("resume"), the music fades in again.
TEST_F(SoundE2e, InTheBackgroundTheOutputIsSilentAndTheMusicComesBackOnReturn) {
  const fs::path capture_path = dir / "background.raw";
  std::uint64_t before = 0, paused = 0, silent_to = 0, resumed = 0, end = 0;
  {
    SoundGame game(dir / "data", capture_path, dir / "background.log");
    game.PlayUntil("clips_ready");
    game.Play(30);  // the board comes to rest; music
    before = game.Now();
    ASSERT_TRUE(game.Send({{"cmd", "pause"}}).value("ok", false));
    json sound = game.Sound();
    EXPECT_TRUE(On(sound, "paused"));
    EXPECT_TRUE(On(sound, "bgm_on") && On(sound, "se_on")) << "the switches stay as they were";
    paused = game.Now();
    int played = sound.value("effects_played", 0);
    game.Press(game.Ball(0.0f, -1.0f), nullptr);
    EXPECT_GT(game.Sound().value("effects_played", 0), played) << "the game asked for a connect";
    game.Listen(4 * kBuffer);
    silent_to = game.Now();
    ASSERT_TRUE(game.Send({{"cmd", "resume"}}).value("ok", false));
    EXPECT_FALSE(On(game.Sound(), "paused"));
    resumed = game.Now();
    game.Listen(8 * kBuffer);
    end = game.Now();
    EXPECT_EQ(game.Quit(), 0);
  }
  SoundCapture c = Read(capture_path);
  ASSERT_GE(c.Frames(), end);
  const float quiet = 0.005f;
  EXPECT_GT(c.Rms(before - 4410, 4410), 0.01f) << "music before";
  EXPECT_LT(c.LargestStep(before, paused + kBuffer), 0.04f) << "it fades out without a click";
  EXPECT_EQ(c.Peak(paused + kBuffer, silent_to), 0.0f) << "silent in the background";
  std::size_t back = c.FirstWindowAbove(silent_to, end, kWindow, quiet);
  EXPECT_LE(back, resumed + 2 * kBuffer) << "the music comes back";
  EXPECT_GT(c.Rms(back, 4410), 0.01f);
  EXPECT_LT(c.LargestStep(silent_to, end), 0.04f) << "fading in";
  EXPECT_LT(c.LoudestWindow(silent_to, end, kWindow), 0.15f) << "the connect is not played on return";
  Plot(c, "background-and-back", before - 4410, end);
}

}  // namespace
