/*
 * Queues released chains and plays them one at a time in a timed routine. Merge records the ball
 * levels at release, MergeRoutine takes the chains in release order and skips those that no longer
 * match, and MergeOne moves the first ball through the rest of its chain.
 */
#include "game/model/chain/ball_merge_model.h"
#include "kit/log/log.h"

#include <algorithm>
#include <cstdio>

namespace zorbel {

void BallMergeModel::Merge(const BallConnectList& mergeList) {
  if (mergeList.empty()) return;
  HeldChain chain{mergeList, {}};
  for (const BallConnectMessage& entry : mergeList) {
    auto model = _provider.Find(entry.Uuid);
    // The -1 keeps levels index-aligned with the list when a ball is already gone.
    chain.levels.push_back(model ? model->Level() : -1);
  }
  _held.push_back(std::move(chain));
  if (!_merging) _routine = _scheduler.Start(MergeRoutine());
}

bool BallMergeModel::StillIntact(const HeldChain& chain) const {
  for (std::size_t i = 0; i < chain.list.size(); ++i) {
    auto model = _provider.Find(chain.list[i].Uuid);
    if (!model || model->Level() != chain.levels[i]) return false;
  }
  return true;
}

kit::Routine BallMergeModel::MergeRoutine() {
  _merging = true;
  while (!_held.empty()) {
    HeldChain chain = std::move(_held.front());
    _held.pop_front();
    if (!StillIntact(chain)) {
      kit::log::Info("Merge: a chain released during the previous merge lost balls to it and is dropped");
      continue;
    }
    co_await MergeOne(std::move(chain.list));
  }
  _merging = false;
}

// With the default times, three balls take 2 * 0.2 s + 0.3 s = 0.7 s below the level limit; a lone
// ball gets start and finish with no wait between.
kit::Routine BallMergeModel::MergeOne(BallConnectList mergeList) {
  _mergeList = std::move(mergeList);
  const std::size_t count = _mergeList.size();
  std::shared_ptr<IBallModel> mover = _provider.Find(_mergeList[0].Uuid);
  _mergeStart.OnNext({});
  bool limitReached = false;
  for (std::size_t i = 1; i < count; ++i) {
    const BallConnectMessage& entry = _mergeList[i];
    std::shared_ptr<IBallModel> target = _provider.Find(entry.Uuid);
    if (target) mover->MergeMove(target->Uuid());
    co_await kit::WaitRealSeconds{_config.MergeMoveTime};
    // With a limit of 49, an advance level of 50 is passed on as 49; the flag marks the chain's
    // last ball.
    mover->LevelUp(std::min(entry.AdvanceLevel, _config.BallLevelLimit), i == count - 1);
    if (target) target->Remove(false);
    if (entry.AdvanceLevel >= _config.BallLevelLimit) limitReached = true;
    co_await kit::WaitRealSeconds{_config.MergeMoveWaitTime};
  }
  // Tested after the loop, so the balls behind the one that reached the limit are absorbed first.
  if (limitReached) {
    mover->Remove(false);
    _maxLevelMerged.OnNext({});
  } else if (count > 1) {
    mover->MergeFinishAnimation();
    co_await kit::WaitRealSeconds{_config.MergeFinishTime};
  }
  _mergeFinish.OnNext({});
}

}  // namespace zorbel
