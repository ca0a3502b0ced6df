/*
 * Hands each count to its subject without comparing it with the one before; listeners subscribe
 * through the const observable and cannot publish on it.
 */
#pragma once
#include "kit/stream/subject.h"
#include "pointsystem/ingame/mission/i_completed_mission_count_presenter.h"

namespace zorbel {

class CompletedMissionCountPresenter : public ICompletedMissionCountPresenter {
 public:
  void CalculatedCount(int count) override { _calculatedCount.OnNext(count); }
  const kit::Observable<int>& ObservableCalculatedCount() const override { return _calculatedCount; }

 private:
  kit::Subject<int> _calculatedCount;
};

}  // namespace zorbel
