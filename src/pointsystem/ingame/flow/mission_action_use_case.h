#pragma once
// Tells the server which mission of a key the player now works on. A mission
// (number > 0) that already has stored option data is not sent again: its
// confirmation is published at once. The option data of the answer is stored.
// An action may name its attempt itself (`optionData`): the service then
// answers a repeat with the attempt it opened first, so a re-send opens no
// second one.
#include <string>

#include "pointsystem/ingame/flow/action_mission_presenter.h"
#include "pointsystem/ingame/flow/mission_action_repository.h"
#include "pointsystem/ingame/core/point_system_use_case.h"

namespace zorbel {

class MissionActionUseCase : public PointSystemUseCase {
 public:
  MissionActionUseCase(PointSystemClient client, LoadingPresenter& loading, RequestFailurePresenter& failures,
                       ActionMissionPresenter& presenter, MissionActionRepository& actions)
      : PointSystemUseCase(client, loading, failures), _presenter(presenter), _actions(actions) {}

  kit::Task<bool> Drive(int missionId, int missionNumber, kit::CancellationToken cancel);
  kit::Task<bool> Drive(int missionId, int missionNumber, std::string optionData, kit::CancellationToken cancel);

 private:
  Qz::PointSystem::MissionActionCallback OnAnswer(const CallPtr& call, int missionNumber);

  ActionMissionPresenter& _presenter;
  MissionActionRepository& _actions;
};

}  // namespace zorbel
