#pragma once
// Reports a mission's open attempt as abandoned and forgets its option data.
// Nothing is sent when no option data is stored for the mission. An attempt
// the service calls closed already (33) or does not know (22) is settled:
// its option data is forgotten as after a report.
#include "pointsystem/ingame/flow/mission_action_repository.h"
#include "pointsystem/ingame/flow/mission_failed_presenter.h"
#include "pointsystem/ingame/core/point_system_use_case.h"

namespace zorbel {

class MissionFailedUseCase : public PointSystemUseCase {
 public:
  MissionFailedUseCase(PointSystemClient client, LoadingPresenter& loading, RequestFailurePresenter& failures,
                       MissionFailedPresenter& presenter, MissionActionRepository& actions)
      : PointSystemUseCase(client, loading, failures), _presenter(presenter), _actions(actions) {}

  kit::Task<bool> Drive(int missionId, int missionNumber, kit::CancellationToken cancel);

  // Refusals that mean the attempt is no longer open.
  static bool IsSettled(std::int32_t code) { return code == kNotFound || code == kAlreadyClosed; }
  static constexpr std::int32_t kNotFound = 22;
  static constexpr std::int32_t kAlreadyClosed = 33;

 private:
  MissionFailedPresenter& _presenter;
  MissionActionRepository& _actions;
};

}  // namespace zorbel
