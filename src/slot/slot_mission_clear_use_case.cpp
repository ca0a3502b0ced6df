#include "slot/slot_mission_clear_use_case.h"

#include "pointsystem/ingame/core/loading_presenter.h"
#include "pointsystem/ingame/flow/mission_action_repository.h"
#include "pointsystem/ingame/flow/mission_action_use_case.h"
#include "pointsystem/ingame/flow/mission_complete_use_case.h"

namespace zorbel {
namespace {

// The loads an award has started and not yet seen end: its own and the one
// of the request in flight. An award that ends unfinished (its slot closed
// over a request that keeps failing) ends them, so the loading popup of the
// game screen it returns to does not wait for it for ever. A late answer
// ends its load once more, which the popup takes as nothing.
class OpenLoads {
 public:
  explicit OpenLoads(LoadingPresenter& loading) : _loading(loading) { _loading.LoadStart(); }
  ~OpenLoads() {
    if (_done) return;
    for (int i = 0; i < 1 + _request; ++i) _loading.Complete();
  }
  OpenLoads(const OpenLoads&) = delete;
  OpenLoads& operator=(const OpenLoads&) = delete;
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

kit::Task<bool> SlotMissionClearUseCase::Execute(int missionId, kit::CancellationToken cancel) {
  OpenLoads loads(_loading);
  loads.RequestSent();
  if (!co_await _action.Drive(missionId, kMissionNumber, cancel)) co_return false;
  loads.RequestAnswered();
  std::string attempt = _actions.GetOptionData(kMissionNumber);
  loads.RequestSent();
  if (!co_await _complete.Drive(missionId, kMissionNumber, std::move(attempt), cancel)) co_return false;
  loads.RequestAnswered();
  loads.Done();
  co_return true;
}

}  // namespace zorbel
