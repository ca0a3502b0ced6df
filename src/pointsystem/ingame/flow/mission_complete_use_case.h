#pragma once
// Claims a mission at the server and publishes the accepted claim.
#include <string>

#include "pointsystem/ingame/flow/mission_complete_presenter.h"
#include "pointsystem/ingame/flow/point_system_use_case.h"

namespace zorbel {

class MissionCompleteUseCase : public PointSystemUseCase {
 public:
  MissionCompleteUseCase(Qz::PointSystem::IQzPointSystemRequest& request, LoadingPresenter& loading,
                         MissionCompletePresenter& presenter)
      : PointSystemUseCase(request, loading), _presenter(presenter) {}

  kit::Task<bool> Drive(int missionId, int missionNumber, kit::CancellationToken cancel);
  // Completes the attempt of `optionData` (the action's answer); "" closes
  // the mission's oldest open attempt.
  kit::Task<bool> Drive(int missionId, int missionNumber, std::string optionData, kit::CancellationToken cancel);

 private:
  MissionCompletePresenter& _presenter;
};

}  // namespace zorbel
