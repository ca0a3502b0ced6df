/*
 * Forwards a recount request to the use case, which publishes the result itself, so nothing is
 * returned here. The use case must outlive the controller.
 */
#pragma once
#include "pointsystem/ingame/mission/calculate_complete_mission_use_case.h"
#include "pointsystem/ingame/mission/i_completed_mission_count_controller.h"

namespace zorbel {

class CompletedMissionCountController : public ICompletedMissionCountController {
 public:
  explicit CompletedMissionCountController(CalculateCompleteMissionUseCase& useCase) : _useCase(useCase) {}
  void CalculateCompleteCount() override { _useCase.Execute(); }

 private:
  CalculateCompleteMissionUseCase& _useCase;
};

}  // namespace zorbel
