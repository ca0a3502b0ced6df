#pragma once
// The fixed final level of a merge or a heart, for board saving, the spawn
// range raise, the highest-level report and the big-ball popup.
#include "kit/stream/subject.h"

namespace zorbel {

class BallLevelPresenter {
 public:
  void FixedFinalMergeLevel(int level) { _fixedFinalMergeLevel.OnNext(level); }
  const kit::Observable<int>& ObservableFixedFinalMergeLevel() const { return _fixedFinalMergeLevel; }

 private:
  kit::Subject<int> _fixedFinalMergeLevel;
};

}  // namespace zorbel
