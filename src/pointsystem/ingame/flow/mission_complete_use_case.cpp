#include "pointsystem/ingame/flow/mission_complete_use_case.h"
#include "kit/log/log.h"

#include <cstdio>

namespace zorbel {

using Qz::PointSystem::MissionComplete::MissionCompleteResult;

kit::Task<bool> MissionCompleteUseCase::Drive(int missionId, int missionNumber, kit::CancellationToken cancel) {
  co_return co_await Drive(missionId, missionNumber, "", std::move(cancel));
}

kit::Task<bool> MissionCompleteUseCase::Drive(int missionId, int missionNumber, std::string optionData,
                                              kit::CancellationToken cancel) {
  _loading.LoadStart();
  Done done = NewDone();
  // The answer's point is the mission's reward, not the balance: the balance
  // is left alone here and refreshed by the registration that follows a claim.
  _request.SendMissionComplete(
      missionId, std::move(optionData),
      OnResult<MissionCompleteResult>(done, [this, missionId, missionNumber](const MissionCompleteResult& r) {
        kit::log::Info("Result Code %s", r.code.c_str());
        _loading.Complete();
        _presenter.CompleteMission(missionNumber, missionId);
      }));
  co_return co_await WaitFor(done, std::move(cancel));
}

}  // namespace zorbel
