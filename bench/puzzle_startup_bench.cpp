// Start-up of the real program against a bare SDL2 + GLES3 window on the
// same machine (this program run with --bare-window: SDL's offscreen video
// driver and Mesa, as the game's headless runs, one cleared frame presented
// and finished). Both are spawned as fresh processes.
//
//   BM_ColdStartRestoredBoard  spawn to an interactive board (40 balls still,
//                              no merge or refill running, input taken), the
//                              board restored from the store: the usual start.
//   BM_ColdStartFreshInstall   the same on an empty data folder: 40 balls are
//                              dropped one every 0.05 s and settle first.
//       Time column: mean ms to the still board; game_first_frame_ms and
//       ratio_first_frame_to_bare, ratio_to_bare beside floor_ratio (1.15 for
//       a warm restored board, 1.5 else).
//       "/0" runs with Mesa's shader cache empty (cold), "/1" with it filled
//       (warm); the label says which. game_first_frame_cpu_ms and
//       ratio_first_frame_cpu: the same first frames in CPU time.
//   BM_PrivateMemory           Private_Dirty and Rss of /proc/PID/smaps_rollup
//                              at the interactive board, against the bare
//                              window's after its first frame; floor_ratio 2.
//   BM_StillBoardCpu           CPU seconds of all threads per second of wall
//                              time in a real-time run (frames paced at 60
//                              a second, the automation channel's "run"): a
//                              still restored board past its tutorial, and
//                              the same board while a finger drags a chain,
//                              against the bare window clearing and
//                              presenting a frame every 1/60 s in the same
//                              run: ratio_cpu (floor 1.5), ratio_cpu_drag.
//   BM_NetworkBeforeFirstFrame the default launch (the Load scene first)
//                              pointed at a loopback listener with --services:
//                              connections and open inet sockets before the
//                              first frame is done (want 0), and the frame of
//                              the first connection afterwards.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

std::string g_self;
std::string g_zorbel;
fs::path g_work;

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// --- Mesa's shader cache ------------------------------------------------------
// Mesa keeps compiled shaders on disk between runs. A cold start gets an empty
// cache folder of its own; a warm one a folder that an earlier run filled. The
// children inherit the folder through MESA_SHADER_CACHE_DIR.

enum class ShaderCache { kCold, kWarm };

const char* Name(ShaderCache c) { return c == ShaderCache::kCold ? "cold" : "warm"; }

void UseShaderCache(ShaderCache c) {
  static int fresh = 0;
  fs::path dir = c == ShaderCache::kWarm ? g_work / "shader-cache-warm"
                                         : g_work / ("shader-cache-cold-" + std::to_string(fresh++));
  if (c == ShaderCache::kCold) fs::remove_all(dir);
  fs::create_directories(dir);
  setenv("MESA_SHADER_CACHE_DIR", dir.c_str(), 1);
}

// --- the bare window -----------------------------------------------------------

int BareWindow() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return 1;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  glClearColor(0.1f, 0.1f, 0.15f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  unsigned char pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  std::cout << "ready " << int(pixel[0]) << std::endl;
  std::string line;
  std::getline(std::cin, line);
  // "frames N": N frames cleared and presented on the real clock, one every
  // 1/60 s (the reference of the still board's CPU), then "done".
  if (line.rfind("frames ", 0) == 0) {
    long n = std::stol(line.substr(7));
    const auto frame = std::chrono::duration<double>(1.0 / 60);
    auto next = Clock::now();
    for (long i = 0; i < n; ++i) {
      while (SDL_PollEvent(&event)) {
      }
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      SDL_GL_SwapWindow(window);
      // The offscreen driver's surface is a pbuffer, whose swap does nothing:
      // without this the driver would never make a frame at all, where a
      // display's present has it made and copied out.
      glFinish();
      next += std::chrono::duration_cast<Clock::duration>(frame);
      std::this_thread::sleep_until(next);
    }
    std::cout << "done" << std::endl;
    std::getline(std::cin, line);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// --- measuring ------------------------------------------------------------------

struct Memory {
  double private_dirty_kb = 0;
  double rss_kb = 0;
};

Memory ReadMemory(int pid) {
  Memory m;
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string line;
  while (std::getline(in, line)) {  // "Rss:   123456 kB", after the range line
    std::istringstream row(line);
    std::string key;
    double kb = 0;
    if (!(row >> key >> kb)) continue;
    if (key == "Rss:") m.rss_kb = kb;
    if (key == "Private_Dirty:") m.private_dirty_kb = kb;
  }
  return m;
}

// CPU time (user and system, all threads) a process has used so far, in ms:
// on a busy machine the wall-clock figures swing with the load, this much less.
double CpuMs(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t end = text.rfind(')');  // the command name may hold spaces
  if (end == std::string::npos) return 0;
  std::istringstream fields(text.substr(end + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)  // utime and stime are fields 14 and 15
    if (i >= 14) ticks += std::stod(field);
  return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct BareRun {
  double first_frame_ms = 0;
  double first_frame_cpu_ms = 0;
  Memory memory;
  bool ok = false;
};

BareRun RunBare(ShaderCache cache) {
  UseShaderCache(cache);
  BareRun run;
  auto t0 = Clock::now();
  kit::testing::ChildProcess bare({g_self, "--bare-window"}, "/dev/null");
  auto line = bare.ReadLine();
  run.first_frame_ms = MsSince(t0);
  run.first_frame_cpu_ms = CpuMs(bare.Pid());
  run.ok = line && line->rfind("ready", 0) == 0;
  run.memory = ReadMemory(bare.Pid());
  bare.WriteLine("quit");
  bare.Wait();
  return run;
}

struct Bare {
  double first_frame_ms = 0;
  double first_frame_cpu_ms = 0;
  Memory memory;
  bool ok = true;
};

// Five bare windows: the median first frame, the last one's memory. The warm
// figures come after one untimed run that fills the cache.
const Bare& BareFigures(ShaderCache cache = ShaderCache::kWarm) {
  static Bare figures[2];
  static bool measured[2] = {false, false};
  int slot = cache == ShaderCache::kWarm;
  if (!measured[slot]) {
    measured[slot] = true;
    Bare& b = figures[slot];
    if (cache == ShaderCache::kWarm) RunBare(cache);
    std::vector<double> times, cpu;
    for (int i = 0; i < 5; ++i) {
      BareRun r = RunBare(cache);
      b.ok = b.ok && r.ok;
      times.push_back(r.first_frame_ms);
      cpu.push_back(r.first_frame_cpu_ms);
      b.memory = r.memory;
    }
    b.first_frame_ms = Median(times);
    b.first_frame_cpu_ms = Median(cpu);
  }
  return figures[slot];
}

struct GameRun {
  double first_frame_ms = 0;
  double first_frame_cpu_ms = 0;
  double interactive_ms = 0;
  int frames = 0;
  Memory memory;
  bool ok = false;
};

// Spawns the game on `dir` and steps it a frame at a time until the board is
// interactive; leaves it there for the memory reading, then quits it.
GameRun RunGame(const fs::path& dir, int max_frames = 1200,
                const std::function<void(kit::testing::ChildProcess&, const json& state)>& at_still = {}) {
  GameRun run;
  auto t0 = Clock::now();
  std::vector<std::string> args = {g_zorbel,   "--headless",  "--automation", "--start-scene", "Main",
                                   "--data-dir", dir.string(), "--seed",       "1"};
  // ZORBEL_ARGS: more options for the game, split at spaces (for instance
  // --draw-every-frame, the loop as it was before frames were drawn on demand).
  if (const char* extra = std::getenv("ZORBEL_ARGS"))
    for (std::istringstream words(extra); words >> args.emplace_back();) {
    }
  if (!args.empty() && args.back().empty()) args.pop_back();
  kit::testing::ChildProcess game(args, "/dev/null");
  std::vector<double> last;
  for (int frame = 1; frame <= max_frames; ++frame) {
    game.WriteLine(R"({"cmd":"step","frames":1})");
    if (!game.ReadLine()) return run;
    if (frame == 1) {
      run.first_frame_ms = MsSince(t0);
      run.first_frame_cpu_ms = CpuMs(game.Pid());
    }
    game.WriteLine(R"({"cmd":"state"})");
    auto answer = game.ReadLine();
    if (!answer) return run;
    json p = json::parse(*answer)["puzzle"];
    std::vector<double> now;
    for (const json& b : p["balls"]) {
      now.push_back(b["x"].get<double>());
      now.push_back(b["y"].get<double>());
    }
    bool quiet = p["merging"] == false && p["refills_running"] == 0 && now.size() == 80;
    bool still = quiet && now.size() == last.size();
    // Still: no ball moves faster than the autoplay's 0.25 units per second.
    for (std::size_t k = 0; still && k < now.size(); ++k) still = std::fabs(now[k] - last[k]) < 0.25 / 60;
    if (still) {
      run.interactive_ms = MsSince(t0);
      run.frames = frame;
      run.memory = ReadMemory(game.Pid());
      run.ok = true;
      if (at_still) at_still(game, p);
      break;
    }
    last = std::move(now);
  }
  game.WriteLine(R"({"cmd":"quit"})");
  game.Wait();
  return run;
}

// A data folder holding a settled, saved board (made once by a fresh run,
// which also fills the warm shader cache).
fs::path SavedBoardTemplate() {
  static fs::path dir = [] {
    fs::path d = g_work / "saved-board";
    fs::remove_all(d);
    UseShaderCache(ShaderCache::kWarm);
    RunGame(d);
    return d;
  }();
  return dir;
}

void ColdStart(benchmark::State& state, bool restored, ShaderCache cache) {
  const Bare& bare = BareFigures(cache);
  if (!bare.ok) {
    state.SkipWithError("the bare window did not start");
    return;
  }
  int n = 0, frames = 0;
  double total_ms = 0, first_frame_ms = 0, first_frame_cpu_ms = 0;
  for (auto _ : state) {
    fs::path dir = g_work / ("run-" + std::to_string(n++));
    fs::remove_all(dir);
    if (restored) fs::copy(SavedBoardTemplate(), dir, fs::copy_options::recursive);
    UseShaderCache(cache);
    GameRun run = RunGame(dir);
    if (!run.ok) {
      state.SkipWithError("the board never became interactive");
      return;
    }
    frames = run.frames;
    total_ms += run.interactive_ms;
    first_frame_ms += run.first_frame_ms;
    first_frame_cpu_ms += run.first_frame_cpu_ms;
    state.SetIterationTime(run.interactive_ms / 1000.0);
    fs::remove_all(dir);
  }
  state.counters["frames"] = frames;
  state.counters["bare_first_frame_ms"] = bare.first_frame_ms;
  state.counters["game_first_frame_ms"] = first_frame_ms / n;
  // The mean start over the bare window's median first frame: to the first
  // frame (a restored board is whole and takes input from it on) and to the
  // still board.
  state.counters["ratio_first_frame_to_bare"] = first_frame_ms / n / bare.first_frame_ms;
  state.counters["ratio_to_bare"] = total_ms / n / bare.first_frame_ms;
  // A warm restored board, the usual start, holds the tighter floor.
  state.counters["floor_ratio"] = restored && cache == ShaderCache::kWarm ? 1.15 : 1.5;
  // The same first frames in CPU time (all threads; /proc's 10 ms ticks):
  // on a machine busy with other work the wall-clock ratios swing with the
  // load, while these show what the start-up itself costs.
  state.counters["bare_first_frame_cpu_ms"] = bare.first_frame_cpu_ms;
  state.counters["game_first_frame_cpu_ms"] = first_frame_cpu_ms / n;
  if (bare.first_frame_cpu_ms > 0)
    state.counters["ratio_first_frame_cpu"] = first_frame_cpu_ms / n / bare.first_frame_cpu_ms;
  state.SetLabel(std::string("shader cache ") + Name(cache));
}

// "/0": Mesa's shader cache empty for the game and for the bare window; "/1":
// both find what an earlier run compiled.
void BM_ColdStartRestoredBoard(benchmark::State& state) {
  ColdStart(state, true, state.range(0) ? ShaderCache::kWarm : ShaderCache::kCold);
}
void BM_ColdStartFreshInstall(benchmark::State& state) {
  ColdStart(state, false, state.range(0) ? ShaderCache::kWarm : ShaderCache::kCold);
}
BENCHMARK(BM_ColdStartRestoredBoard)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStartFreshInstall)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_PrivateMemory(benchmark::State& state) {
  const Bare& bare = BareFigures();
  GameRun run;
  for (auto _ : state) {
    fs::path dir = g_work / "memory";
    fs::remove_all(dir);
    fs::copy(SavedBoardTemplate(), dir, fs::copy_options::recursive);
    UseShaderCache(ShaderCache::kWarm);
    run = RunGame(dir);
  }
  if (!run.ok || !bare.ok || bare.memory.private_dirty_kb <= 0) {
    std::fprintf(stderr, "bench: memory: game %s (%.0f kB), bare %s (%.0f kB)\n", run.ok ? "ok" : "not interactive",
                 run.memory.private_dirty_kb, bare.ok ? "ok" : "failed", bare.memory.private_dirty_kb);
    state.SkipWithError("no memory figures");
    return;
  }
  state.counters["game_private_dirty_kb"] = run.memory.private_dirty_kb;
  state.counters["game_rss_kb"] = run.memory.rss_kb;
  state.counters["bare_private_dirty_kb"] = bare.memory.private_dirty_kb;
  state.counters["bare_rss_kb"] = bare.memory.rss_kb;
  state.counters["ratio_private"] = run.memory.private_dirty_kb / bare.memory.private_dirty_kb;
  state.counters["ratio_rss"] = run.memory.rss_kb / bare.memory.rss_kb;
  state.counters["floor_ratio"] = 2.0;
}
BENCHMARK(BM_PrivateMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- a still board in real time ---------------------------------------------------

// CPU ms of all threads and wall ms while `work` runs.
struct CpuWindow {
  double cpu_ms = 0;
  double wall_ms = 0;
  double PerSecond() const { return wall_ms > 0 ? cpu_ms / wall_ms : 0; }
};

template <class Fn>
CpuWindow MeasureCpu(int pid, Fn work) {
  double cpu0 = CpuMs(pid);
  auto t0 = Clock::now();
  work();
  return {CpuMs(pid) - cpu0, MsSince(t0)};
}

constexpr int kRealTimeFrames = 600;  // ten seconds: /proc's 10 ms ticks are 0.1 % of it

CpuWindow BareRealTime() {
  UseShaderCache(ShaderCache::kWarm);
  kit::testing::ChildProcess bare({g_self, "--bare-window"}, "/dev/null");
  if (!bare.ReadLine()) return {};
  CpuWindow w = MeasureCpu(bare.Pid(), [&] {
    bare.WriteLine("frames " + std::to_string(kRealTimeFrames));
    bare.ReadLine();
  });
  bare.WriteLine("quit");
  bare.Wait();
  return w;
}

json Command(kit::testing::ChildProcess& game, const std::string& line) {
  game.WriteLine(line);
  auto answer = game.ReadLine();
  return answer ? json::parse(*answer, nullptr, false) : json();
}

struct StillBoard {
  CpuWindow still, drag;
  std::uint64_t still_drawn = 0, drag_drawn = 0;
  bool ok = false;
};

struct Point {
  double x = 0, y = 0;
};

// Two touching balls of one level (window pixels), the first chain a finger
// would draw; two far corners of the box when there are none.
std::pair<Point, Point> TouchingPair(const json& balls) {
  for (const json& a : balls)
    for (const json& b : balls) {
      if (&a == &b || a["level"] != b["level"]) continue;
      Point pa{a["screen_x"].get<double>(), a["screen_y"].get<double>()};
      Point pb{b["screen_x"].get<double>(), b["screen_y"].get<double>()};
      double reach = 2.2 * a["screen_radius"].get<double>();
      if (std::hypot(pa.x - pb.x, pa.y - pb.y) < reach) return {pa, pb};
    }
  return {{100, 300}, {440, 600}};
}

// The still board past its tutorial (skipped, as a player past the first
// lesson has it), left alone; then a finger dragging
// a chain of two touching balls of one level, from one to the other and
// back, 20 frames each way, a step every frame.
StillBoard GameRealTime() {
  fs::path dir = g_work / "still";
  fs::remove_all(dir);
  fs::copy(SavedBoardTemplate(), dir, fs::copy_options::recursive);
  UseShaderCache(ShaderCache::kWarm);
  StillBoard out;
  RunGame(dir, 1200, [&](kit::testing::ChildProcess& game, const json& puzzle) {
    Command(game, R"({"cmd":"step","frames":120})");  // the lesson's caption comes in
    json nodes = Command(game, R"({"cmd":"nodes"})");
    for (const json& n : nodes.value("nodes", json::array()))
      if (n.value("text", "") == "スキップ") Command(game, json{{"cmd", "click"}, {"node", n["name"]}}.dump());
    Command(game, R"({"cmd":"step","frames":60})");
    std::uint64_t drawn0 = Command(game, R"({"cmd":"state"})").value("drawn_frames", 0ull);
    out.still = MeasureCpu(game.Pid(), [&] {
      Command(game, json{{"cmd", "run"}, {"frames", kRealTimeFrames}}.dump());
    });
    std::uint64_t drawn1 = Command(game, R"({"cmd":"state"})").value("drawn_frames", 0ull);
    out.still_drawn = drawn1 - drawn0;
    auto [from, to] = TouchingPair(puzzle["balls"]);
    Command(game, json{{"cmd", "pointer"}, {"action", "down"}, {"x", from.x}, {"y", from.y}}.dump());
    out.drag = MeasureCpu(game.Pid(), [&] {
      for (int i = 0; i < kRealTimeFrames; ++i) {
        double t = std::fabs(std::fmod(i / 20.0, 2.0) - 1.0);  // from -> to -> from ..., 20 frames a way
        Command(game, json{{"cmd", "pointer"}, {"action", "move"}, {"x", to.x + (from.x - to.x) * t},
                           {"y", to.y + (from.y - to.y) * t}}.dump());
        Command(game, R"({"cmd":"run","frames":1})");
      }
    });
    out.drag_drawn = Command(game, R"({"cmd":"state"})").value("drawn_frames", 0ull) - drawn1;
    Command(game, json{{"cmd", "pointer"}, {"action", "up"}, {"x", from.x}, {"y", from.y}}.dump());
    out.ok = out.still.wall_ms > 0 && out.drag.wall_ms > 0;
  });
  fs::remove_all(dir);
  return out;
}

void BM_StillBoardCpu(benchmark::State& state) {
  CpuWindow bare;
  StillBoard game;
  for (auto _ : state) {
    bare = BareRealTime();
    game = GameRealTime();
  }
  if (!game.ok || bare.wall_ms <= 0 || bare.cpu_ms <= 0) {
    state.SkipWithError("the still board or the bare window did not run");
    return;
  }
  state.counters["bare_cpu_per_s"] = bare.PerSecond();
  state.counters["game_still_cpu_per_s"] = game.still.PerSecond();
  state.counters["game_drag_cpu_per_s"] = game.drag.PerSecond();
  state.counters["ratio_cpu"] = game.still.PerSecond() / bare.PerSecond();
  state.counters["ratio_cpu_drag"] = game.drag.PerSecond() / bare.PerSecond();
  state.counters["still_frames_drawn"] = static_cast<double>(game.still_drawn);
  state.counters["drag_frames_drawn"] = static_cast<double>(game.drag_drawn);
  state.counters["frames"] = kRealTimeFrames;
  state.counters["floor_ratio"] = 1.5;
}
BENCHMARK(BM_StillBoardCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- the network before the first frame ----------------------------------------

class Listener {
 public:
  Listener() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 64) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      return;
    port_ = ntohs(a.sin_port);
  }
  ~Listener() {
    if (fd_ >= 0) close(fd_);
  }
  int Port() const { return port_; }
  // Connections that arrived since the last call (each closed at once).
  int Accept() {
    int n = 0;
    for (int c; (c = accept(fd_, nullptr, nullptr)) >= 0; ++n) close(c);
    return n;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Open TCP and UDP sockets of a process (its fds matched with /proc/net).
int InetSockets(int pid) {
  std::set<std::string> inodes;
  std::error_code ec;
  fs::path base = "/proc/" + std::to_string(pid);
  for (const auto& fd : fs::directory_iterator(base / "fd", ec)) {
    std::string target = fs::read_symlink(fd.path(), ec).string();
    if (target.rfind("socket:[", 0) == 0) inodes.insert(target.substr(8, target.size() - 9));
  }
  int n = 0;
  for (const char* table : {"tcp", "tcp6", "udp", "udp6"}) {
    std::ifstream in(base / "net" / table);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
      std::istringstream row(line);
      std::string col;
      for (int i = 0; i < 10 && row >> col; ++i) {
      }
      if (inodes.count(col)) ++n;
    }
  }
  return n;
}

void BM_NetworkBeforeFirstFrame(benchmark::State& state) {
  int before = 0, sockets = 0, later = 0, first_frame_with = 0;
  bool answered = false;
  for (auto _ : state) {
    Listener listener;
    fs::path dir = g_work / "network";
    fs::remove_all(dir);
    std::string services = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/";
    kit::testing::ChildProcess game(
        {g_zorbel, "--headless", "--automation", "--data-dir", dir.string(), "--services", services, "--seed", "1"},
        "/dev/null");
    // Start-up runs to the wait for the first command; then the first frame.
    usleep(500 * 1000);
    before += listener.Accept();
    sockets = InetSockets(game.Pid());
    game.WriteLine(R"({"cmd":"step","frames":1})");
    answered = game.ReadLine().has_value();
    before += listener.Accept();
    sockets = std::max(sockets, InetSockets(game.Pid()));
    for (int frame = 2; frame <= 300; ++frame) {
      game.WriteLine(R"({"cmd":"step","frames":1})");
      game.ReadLine();
      int n = listener.Accept();
      if (n > 0 && first_frame_with == 0) first_frame_with = frame;
      later += n;
    }
    game.WriteLine(R"({"cmd":"quit"})");
    game.Wait();
  }
  if (!answered) state.SkipWithError("the game did not answer its first step");
  state.counters["connections_before_first_frame"] = before;
  state.counters["inet_sockets_before_first_frame"] = sockets;
  state.counters["connections_frames_2_to_300"] = later;
  state.counters["first_connection_frame"] = first_frame_with;
}
BENCHMARK(BM_NetworkBeforeFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

std::string Zorbel(const char* argv0) {
  if (const char* env = std::getenv("ZORBEL_EXE")) return env;
  std::error_code ec;
  fs::path self = fs::canonical(fs::path(argv0), ec);
  for (fs::path p : {self.parent_path() / "zorbel", self.parent_path().parent_path() / "zorbel"})
    if (fs::exists(p, ec)) return p.string();
  return "zorbel";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--bare-window") == 0) return BareWindow();
  g_self = fs::canonical("/proc/self/exe").string();
  g_zorbel = Zorbel(argv[0]);
  g_work = fs::temp_directory_path() / ("zorbel-startup-bench-" + std::to_string(::getpid()));
  fs::create_directories(g_work);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(g_work);
  return 0;
}
