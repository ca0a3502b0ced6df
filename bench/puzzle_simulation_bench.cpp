// Simulation and game logic of the puzzle with 40 balls, nothing drawn, on
// one core: the real "Main" scene in this process with autoplay merging
// chains (physics, routines, tweens, chain search, refills, saves, popups).
// Figure: the Time column, ms per frame, beside floor_ms (0.33 ms).
#include <benchmark/benchmark.h>
#include <sched.h>

#include <cstdio>
#include <memory>

#include "in_process_game.h"

namespace {

std::unique_ptr<bench::InProcessGame> g_game;

void BM_PuzzleFrameNoDrawing(benchmark::State& state) {
  if (!g_game) {
    state.SkipWithError("the game did not start");
    return;
  }
  for (auto _ : state) g_game->Frame();
  auto p = g_game->Puzzle();
  state.counters["balls"] = static_cast<double>(p["balls"].size());
  state.counters["merges"] = p["autoplay"].value("merges", 0);
  state.counters["floor_ms"] = 0.33;
}
// Ten minutes of game time: many merges, refills and popups on the way.
BENCHMARK(BM_PuzzleFrameNoDrawing)->Iterations(36000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // One core: the figure is what a single core does per frame.
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(0, &one);
  sched_setaffinity(0, sizeof one, &one);
  benchmark::Initialize(&argc, argv);
  g_game = bench::InProcessGame::Boot(argv[0], {.render = false, .autoplay = true, .seed = 1});
  if (g_game && !g_game->RunUntilSettled(1200)) std::fprintf(stderr, "bench: the first board did not settle\n");
  benchmark::RunSpecifiedBenchmarks();
  g_game.reset();
  benchmark::Shutdown();
  return 0;
}
