#pragma once
// A claim the server accepted: (mission number, mission id).
#include <utility>

#include "kit/stream/subject.h"

namespace zorbel {

class MissionCompletePresenter {
 public:
  using Claim = std::pair<int, int>;  // mission number, mission id
  void CompleteMission(int missionNumber, int missionId) { _completeMission.OnNext({missionNumber, missionId}); }
  const kit::Observable<Claim>& ObservableCompleteMission() const { return _completeMission; }

 private:
  kit::Subject<Claim> _completeMission;
};

}  // namespace zorbel
