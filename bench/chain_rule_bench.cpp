// The chain rule and the merge per chain ball, for chains of 1 to 40 balls
// of one level. The cost per ball should stay flat as the chain grows.
//
//   BM_ChainRule/N   the chain rule (TryAddList) per offered ball.
//   BM_ConnectList/N the chain republished after each offer (GetConnectList,
//                    advance levels included), per chain entry.
//   BM_MergeChain/N  the timed merge of an N-ball chain run to its end on a
//                    virtual clock (1/60 s ticks), per chain ball.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/chain/ball_connect_model.h"
#include "game/model/chain/ball_merge_model.h"
#include "game/model/ball/ball_model.h"
#include "game/model/ball/ball_model_provider.h"
#include "game/model/game_config.h"
#include "kit/routine/scheduler.h"
#include "kit/time/clock.h"

namespace {

constexpr int kBalls = 40;
constexpr int kLevel = 3;

struct Board {
  Board() {
    for (int i = 0; i < kBalls; ++i) {
      auto model = std::make_shared<zorbel::BallModel>();
      std::string uuid = "00000000-0000-4000-8000-" + std::to_string(100000000000 + i);
      model->Init(uuid, kLevel);
      uuids.push_back(uuid);
      models.push_back(model);
      provider.Register(model);
    }
  }
  void ResetLevels() {
    for (auto& m : models) m->Init(m->Uuid(), kLevel);
  }
  zorbel::BallModelProvider provider;
  std::vector<std::shared_ptr<zorbel::BallModel>> models;
  std::vector<std::string> uuids;
};

// Seconds per ball, printed with its SI prefix (n, u).
benchmark::Counter PerBall(const benchmark::State& state, int n) {
  return benchmark::Counter(static_cast<double>(state.iterations()) * n,
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One offer each: the chain rule (TryAddList) alone, per offered ball.
void BM_ChainRule(benchmark::State& state) {
  Board board;
  zorbel::BallConnectModel chain(board.provider);
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    chain.ClearList();
    for (int i = 0; i < n; ++i)
      benchmark::DoNotOptimize(chain.TryAddList(board.uuids[static_cast<std::size_t>(i)], true));
  }
  if (chain.Count() != static_cast<std::size_t>(n)) state.SkipWithError("the chain did not take every ball");
  state.counters["per_ball"] = PerBall(state, n);
}
BENCHMARK(BM_ChainRule)->DenseRange(1, 40, 1);

// The chain as it is republished after every offer (GetConnectList with the
// advance levels), per chain entry.
void BM_ConnectList(benchmark::State& state) {
  Board board;
  zorbel::BallConnectModel chain(board.provider);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) chain.TryAddList(board.uuids[static_cast<std::size_t>(i)], true);
  for (auto _ : state) {
    zorbel::BallConnectList list = chain.GetConnectList();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["per_ball"] = PerBall(state, n);
}
BENCHMARK(BM_ConnectList)->DenseRange(1, 40, 1);

void BM_MergeChain(benchmark::State& state) {
  Board board;
  zorbel::GameConfig config;
  kit::Clock clock;
  kit::Scheduler scheduler(clock);
  zorbel::BallMergeModel merge(board.provider, config, scheduler);
  zorbel::BallConnectModel chain(board.provider);
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    board.ResetLevels();
    chain.ClearList();
    for (int i = 0; i < n; ++i) chain.TryAddList(board.uuids[static_cast<std::size_t>(i)], true);
    merge.Merge(chain.GetConnectList());
    while (merge.IsMerging()) {
      clock.Advance(kit::Clock::kFixedFrameSeconds);
      scheduler.Tick();
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["per_ball"] = PerBall(state, n);
}
BENCHMARK(BM_MergeChain)->DenseRange(1, 40, 1);

}  // namespace

BENCHMARK_MAIN();
