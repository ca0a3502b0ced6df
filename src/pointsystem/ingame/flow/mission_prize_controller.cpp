/*
 * Chains the history question, the action and the completion of a prize into one awaited payment,
 * and keeps the loads balanced even when it stops halfway. PayPrize asks first only if the prize
 * was tried before; a step without success ends the payment with false, and OpenLoads then closes
 * what is still open as it goes out of scope.
 */
#include "pointsystem/ingame/flow/mission_prize_controller.h"

#include "kit/log/log.h"
#include "pointsystem/ingame/core/loading_presenter.h"
#include "pointsystem/ingame/flow/mission_action_use_case.h"
#include "pointsystem/ingame/core/mission_complete_presenter.h"
#include "pointsystem/ingame/flow/mission_complete_use_case.h"
#include "pointsystem/ingame/flow/mission_failed_use_case.h"

namespace zorbel {
namespace {

// The loads a payment has started and not yet seen end: its own and the one
// of the request in flight.
class OpenLoads {
 public:
  explicit OpenLoads(LoadingPresenter& loading) : _loading(loading) { _loading.LoadStart(); }
  ~OpenLoads() {
    if (_done) return;
    // Stopped during the action, for example, _request is 1, so two loads end: the payment's and
    // the request's.
    for (int i = 0; i < 1 + _request; ++i) _loading.Complete();
  }
  OpenLoads(const OpenLoads&) = delete;
  OpenLoads& operator=(const OpenLoads&) = delete;
  // Only notes the load; the use case starts and ends it itself.
  void RequestSent() { _request = 1; }
  void RequestAnswered() { _request = 0; }
  void Done() {
    _done = true;
    _loading.Complete();
  }

 private:
  LoadingPresenter& _loading;
  int _request = 0;
  bool _done = false;
};

}  // namespace

kit::Task<bool> MissionPrizeController::PayPrize(int missionId, std::string ticket, bool triedBefore,
                                                 kit::CancellationToken cancel) {
  OpenLoads loads(_loading);
  if (triedBefore) {
    loads.RequestSent();
    auto ask = _complete.WasApproved(missionId, ticket, cancel);
    const std::optional<bool> approved = co_await ask;
    if (!approved) co_return false;
    loads.RequestAnswered();
    if (*approved) {
      kit::log::Info("point system: the prize of mission %d was paid by an earlier try", missionId);
      loads.Done();
      // WasApproved publishes nothing, so the payment does it here; DriveAttempt publishes its own
      // completion.
      _completions.CompleteMission(kMissionNumber, missionId);
      co_return true;
    }
  }
  loads.RequestSent();
  auto action = _action.Drive(missionId, kMissionNumber, ticket, cancel);
  if (!co_await action) co_return false;
  loads.RequestAnswered();
  loads.RequestSent();
  auto complete = _complete.DriveAttempt(missionId, kMissionNumber, std::move(ticket), cancel);
  if (!co_await complete) co_return false;
  loads.RequestAnswered();
  loads.Done();
  co_return true;
}

// Works from the option data that the prize's action stored under number -1, key
// "MissionActionKey-1".
kit::Task<bool> MissionPrizeController::ReportPrizeFailed(int missionId, kit::CancellationToken cancel) {
  co_return co_await _failed.Drive(missionId, kMissionNumber, std::move(cancel));
}

}  // namespace zorbel
