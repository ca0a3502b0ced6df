/*
 * Passes a reset request for one key to the use case and adds no check of its own. The use case
 * must outlive the controller.
 */
#pragma once
#include "pointsystem/ingame/mission/i_reset_mission_progress_controller.h"
#include "pointsystem/ingame/mission/reset_mission_progress_use_case.h"

namespace zorbel {

class ResetMissionProgressController : public IResetMissionProgressController {
 public:
  explicit ResetMissionProgressController(ResetMissionProgressUseCase& useCase) : _useCase(useCase) {}
  void ResetProgress(const std::string& baseKey) override { _useCase.Execute(baseKey); }

 private:
  ResetMissionProgressUseCase& _useCase;
};

}  // namespace zorbel
