#include "pointsystem/ingame/flow/mission_failed_use_case.h"

namespace zorbel {

using Qz::PointSystem::MissionFailed::MissionFailedResult;

kit::Task<bool> MissionFailedUseCase::Drive(int missionId, int missionNumber, kit::CancellationToken cancel) {
  _loading.LoadStart();
  std::string optionData = _actions.GetOptionData(missionNumber);
  if (optionData.empty()) {
    _loading.Complete();
    _presenter.FailedMission(missionNumber);
    co_return true;
  }
  Done done = NewDone();
  _request.SendMissionFailed(missionId, optionData,
                             OnResult<MissionFailedResult>(done, [this, missionNumber](const MissionFailedResult&) {
                               _loading.Complete();
                               _presenter.FailedMission(missionNumber);
                               _actions.SaveOptionData(missionNumber, "");
                             }));
  co_return co_await WaitFor(done, std::move(cancel));
}

}  // namespace zorbel
