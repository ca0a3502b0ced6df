#pragma once
// Watches for a lost claim: a claim the server accepted, followed by a
// balance refresh that did not change the balance. Publishes the claim's
// texts for the lost-claim popup.
#include <string>

#include "kit/stream/subject.h"
#include "shared/time/i_local_clock.h"
#include "pointsystem/ingame/core/mission_complete_presenter.h"
#include "pointsystem/ingame/core/user_data_presenter.h"

namespace zorbel {

struct LostClaim {
  std::string NumberText;  // "No." + mission number
  std::string IdText;      // "ID:" + mission id
  std::string TimeText;    // local time of the claim, "yyyy/MM/dd HH:mm"
};

class PointGetFailedCheckPresenter {
 public:
  // Everything given must outlive the presenter. `startBalance`: the balance
  // when the watching view starts.
  PointGetFailedCheckPresenter(const UserDataPresenter& userData, const MissionCompletePresenter& claims,
                               const ILocalClock& clock, int startBalance);

  const kit::Observable<LostClaim>& ObservableLostClaim() const { return _lostClaim; }

 private:
  void OnClaim(int missionNumber, int missionId);
  void OnBalance(int balance);

  const ILocalClock& _clock;
  int _lastBalance;
  bool _claimPending = false;
  LostClaim _claim;
  kit::Subject<LostClaim> _lostClaim;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel
