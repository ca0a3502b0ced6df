#pragma once
// A mission (by sheet number) is now the one the server counts for its key.
#include "kit/stream/subject.h"

namespace zorbel {

class ActionMissionPresenter {
 public:
  void ActionMission(int missionNumber) { _actionMission.OnNext(missionNumber); }
  const kit::Observable<int>& ObservableActionMission() const { return _actionMission; }

 private:
  kit::Subject<int> _actionMission;
};

}  // namespace zorbel
