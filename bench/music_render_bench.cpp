// What making the game's sound costs: each piece of music rendered from its
// note data (done on a thread of its own at start-up, beside the first
// frame) and the sound effects (made on the frame after the first).
#include <benchmark/benchmark.h>

#include "game/view/sound/music/themes.h"
#include "game/view/sound/sound_effects.h"

namespace {

void BM_RenderBoardTheme(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kit::RenderPiece(zorbel::music::BoardTheme(), 44100).samples.data());
}
BENCHMARK(BM_RenderBoardTheme)->Unit(benchmark::kMillisecond);

void BM_RenderSlotTheme(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kit::RenderPiece(zorbel::music::SlotTheme(), 44100).samples.data());
}
BENCHMARK(BM_RenderSlotTheme)->Unit(benchmark::kMillisecond);

void BM_MakeEffects(benchmark::State& state) {
  for (auto _ : state) {
    for (int level = 0; level < zorbel::effects::kMergeLevels; ++level)
      benchmark::DoNotOptimize(zorbel::effects::Merge(level, 44100).samples.data());
    benchmark::DoNotOptimize(zorbel::effects::Connect(44100).samples.data());
    benchmark::DoNotOptimize(zorbel::effects::BigBall(44100).samples.data());
    benchmark::DoNotOptimize(zorbel::effects::SlotWin(44100).samples.data());
  }
}
BENCHMARK(BM_MakeEffects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
