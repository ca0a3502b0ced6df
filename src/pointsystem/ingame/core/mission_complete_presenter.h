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
  // A claim the service has no approval of, although it refused to complete
  // it ("not found", "already closed"): the attempt is gone and the mission
  // must be actioned again before it can be claimed.
  void ClaimNotApproved(int missionNumber, int missionId) { _notApproved.OnNext({missionNumber, missionId}); }
  const kit::Observable<Claim>& ObservableClaimNotApproved() const { return _notApproved; }

 private:
  kit::Subject<Claim> _completeMission;
  kit::Subject<Claim> _notApproved;
};

}  // namespace zorbel
