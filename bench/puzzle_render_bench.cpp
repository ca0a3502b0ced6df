// A whole headless frame of the puzzle with software rendering (Mesa's
// llvmpipe through the offscreen GLES3 path): input, physics, game logic,
// the 3D board and the interface drawn and presented. The real "Main" scene
// runs in this process with autoplay, so chains, merges, refills and popups
// are on screen. Figures: median_ms and p99_ms of single frames beside
// their floors (5 ms; 65 % of a 16.7 ms frame = 10.9 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "in_process_game.h"

namespace {

std::unique_ptr<bench::InProcessGame> g_game;

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

void BM_PuzzleFrameDrawn(benchmark::State& state) {
  if (!g_game) {
    state.SkipWithError("the game did not start");
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    g_game->Frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["floor_median_ms"] = 5.0;
  state.counters["floor_p99_ms"] = 0.65 * 16.7;
  state.counters["merges"] = g_game->Puzzle()["autoplay"].value("merges", 0);
}
// Twenty seconds of game time: several chains, merges and refills.
BENCHMARK(BM_PuzzleFrameDrawn)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  g_game = bench::InProcessGame::Boot(argv[0], {.render = true, .autoplay = true, .seed = 1});
  if (g_game && !g_game->RunUntilSettled(1200)) std::fprintf(stderr, "bench: the first board did not settle\n");
  benchmark::RunSpecifiedBenchmarks();
  g_game.reset();
  benchmark::Shutdown();
  return 0;
}
