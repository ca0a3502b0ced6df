/*
 * Remembers the latest claim and judges it at the next balance: an unchanged balance publishes it,
 * a changed one drops it. The claim's texts are built when it arrives, so they carry its own time,
 * not that of the refresh.
 */
#include "pointsystem/ingame/point/point_get_failed_check_presenter.h"

#include "shared/time/local_time.h"

namespace zorbel {

PointGetFailedCheckPresenter::PointGetFailedCheckPresenter(const UserDataPresenter& userData,
                                                           const MissionCompletePresenter& claims,
                                                           const ILocalClock& clock, int startBalance)
    : _clock(clock), _lastBalance(startBalance) {
  _subscriptions += claims.ObservableCompleteMission().Subscribe(
      [this](const MissionCompletePresenter::Claim& claim) { OnClaim(claim.first, claim.second); });
  _subscriptions += userData.ObservableChangedPoint().Subscribe([this](const int& balance) { OnBalance(balance); });
}

void PointGetFailedCheckPresenter::OnClaim(int missionNumber, int missionId) {
  _claim.NumberText = "No." + std::to_string(missionNumber);
  _claim.IdText = "ID:" + std::to_string(missionId);
  _claim.TimeText = LocalTime::DateMinuteText(_clock.Now());
  // A second claim before the next balance replaces the first.
  _claimPending = true;
}

void PointGetFailedCheckPresenter::OnBalance(int balance) {
  // From 100, a pending claim followed by 100 is published; followed by 150 it is not.
  if (balance == _lastBalance && _claimPending) _lostClaim.OnNext(_claim);
  _lastBalance = balance;
  // Cleared in both cases, so a claim is judged by one balance only.
  _claimPending = false;
}

}  // namespace zorbel
