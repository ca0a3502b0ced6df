/*
 * Contract between the chain presenter and whatever performs the merge: a chain goes in, and
 * start, finish and maximum-level events come back as streams.
 */
#pragma once
#include "game/model/chain/i_ball_connect_presenter.h"

namespace zorbel {

class IBallMergeModel {
 public:
  virtual ~IBallMergeModel() = default;
  virtual void Merge(const BallConnectList& mergeList) = 0;
  virtual const kit::Observable<kit::Unit>& ObservableMergeStart() const = 0;
  virtual const kit::Observable<kit::Unit>& ObservableMergeFinish() const = 0;
  virtual const kit::Observable<kit::Unit>& ObservableMaxLevelMerged() const = 0;
};

}  // namespace zorbel
