#pragma once
// A mission (by sheet number) reported as abandoned.
#include "kit/stream/subject.h"

namespace zorbel {

class MissionFailedPresenter {
 public:
  void FailedMission(int missionNumber) { _failedMission.OnNext(missionNumber); }
  const kit::Observable<int>& ObservableFailedMission() const { return _failedMission; }

 private:
  kit::Subject<int> _failedMission;
};

}  // namespace zorbel
