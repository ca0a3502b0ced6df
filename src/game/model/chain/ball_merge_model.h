#pragma once
// The timed merge: the chain's first ball glides along the chain, absorbing
// each ball and rising in level. Waits count real seconds on `scheduler`:
// 0.2 s per absorbed ball plus 0.3 s for the finish, or at once for a single ball.
//
// A chain released while a merge runs is held back and merged right after it,
// so every merge works on its own chain and merge start/finish never overlap.
// A held-back chain whose balls were absorbed or changed meanwhile is dropped.
#include <deque>
#include <vector>

#include "game/model/ball/ball_model_provider.h"
#include "game/model/game_config.h"
#include "game/model/chain/i_ball_merge_model.h"
#include "kit/routine/awaitables.h"
#include "kit/routine/scheduler.h"
#include "kit/stream/subject.h"

namespace zorbel {

class BallMergeModel : public IBallMergeModel {
 public:
  // All references must outlive this object; its routine stops with it.
  BallMergeModel(BallModelProvider& provider, const GameConfig& config, kit::Scheduler& scheduler)
      : _provider(provider), _config(config), _scheduler(scheduler) {}
  ~BallMergeModel() override { _routine.Stop(); }
  BallMergeModel(const BallMergeModel&) = delete;
  BallMergeModel& operator=(const BallMergeModel&) = delete;

  // An empty list does nothing.
  void Merge(const BallConnectList& mergeList) override;
  bool IsMerging() const { return _merging; }

  const kit::Observable<kit::Unit>& ObservableMergeStart() const override { return _mergeStart; }
  const kit::Observable<kit::Unit>& ObservableMergeFinish() const override { return _mergeFinish; }
  const kit::Observable<kit::Unit>& ObservableMaxLevelMerged() const override { return _maxLevelMerged; }

 private:
  struct HeldChain {
    BallConnectList list;
    std::vector<int> levels;  // ball levels at release
  };
  kit::Routine MergeRoutine();
  kit::Routine MergeOne(BallConnectList mergeList);
  bool StillIntact(const HeldChain& chain) const;

  BallModelProvider& _provider;
  const GameConfig& _config;
  kit::Scheduler& _scheduler;
  BallConnectList _mergeList;
  std::deque<HeldChain> _held;
  kit::RoutineHandle _routine;
  bool _merging = false;
  kit::Subject<kit::Unit> _mergeStart;
  kit::Subject<kit::Unit> _mergeFinish;
  kit::Subject<kit::Unit> _maxLevelMerged;
};

}  // namespace zorbel
