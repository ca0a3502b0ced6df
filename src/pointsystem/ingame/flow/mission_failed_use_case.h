#pragma once
// Reports a mission's open attempt as abandoned and forgets its option data.
// Nothing is sent when no option data is stored for the mission.
#include "pointsystem/ingame/flow/mission_action_repository.h"
#include "pointsystem/ingame/flow/mission_failed_presenter.h"
#include "pointsystem/ingame/flow/point_system_use_case.h"

namespace zorbel {

class MissionFailedUseCase : public PointSystemUseCase {
 public:
  MissionFailedUseCase(Qz::PointSystem::IQzPointSystemRequest& request, LoadingPresenter& loading,
                       MissionFailedPresenter& presenter, MissionActionRepository& actions)
      : PointSystemUseCase(request, loading), _presenter(presenter), _actions(actions) {}

  kit::Task<bool> Drive(int missionId, int missionNumber, kit::CancellationToken cancel);

 private:
  MissionFailedPresenter& _presenter;
  MissionActionRepository& _actions;
};

}  // namespace zorbel
