#pragma once
// The player's point history as the server lists it (all statuses).
#include <vector>

#include "kit/stream/subject.h"
#include "pointsystem/client/point/point_history.h"

namespace zorbel {

class PointHistoryPresenter {
 public:
  using Results = std::vector<Qz::PointSystem::PointHistory::PointHistoryResult>;
  void HistoryLoadComplete(const Results& results) { _pointHistory.OnNext(results); }
  const kit::Observable<Results>& ObservablePointHistory() const { return _pointHistory; }

 private:
  kit::Subject<Results> _pointHistory;
};

}  // namespace zorbel
