#pragma once
// The number of rows on show that can be claimed (the mission badge).
#include "kit/stream/observable.h"

namespace zorbel {

class ICompletedMissionCountPresenter {
 public:
  virtual ~ICompletedMissionCountPresenter() = default;
  virtual void CalculatedCount(int count) = 0;
  virtual const kit::Observable<int>& ObservableCalculatedCount() const = 0;
};

}  // namespace zorbel
