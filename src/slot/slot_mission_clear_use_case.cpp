#include "slot/slot_mission_clear_use_case.h"

#include "pointsystem/ingame/flow/loading_presenter.h"
#include "pointsystem/ingame/flow/mission_action_repository.h"
#include "pointsystem/ingame/flow/mission_action_use_case.h"
#include "pointsystem/ingame/flow/mission_complete_use_case.h"

namespace zorbel {

kit::Task<bool> SlotMissionClearUseCase::Execute(int missionId, kit::CancellationToken cancel) {
  _loading.LoadStart();
  if (!co_await _action.Drive(missionId, kMissionNumber, cancel)) co_return false;
  std::string attempt = _actions.GetOptionData(kMissionNumber);
  if (!co_await _complete.Drive(missionId, kMissionNumber, std::move(attempt), cancel)) co_return false;
  _loading.Complete();
  co_return true;
}

}  // namespace zorbel
