/*
 * Answers how many missions of a key are claimed by asking the use case on each call. It keeps no
 * count itself, and the use case must outlive it.
 */
#pragma once
#include "pointsystem/ingame/mission/get_mission_completed_count_use_case.h"
#include "pointsystem/ingame/mission/i_mission_completed_count_controller.h"

namespace zorbel {

class MissionCompletedCountController : public IMissionCompletedCountController {
 public:
  explicit MissionCompletedCountController(GetMissionCompletedCountUseCase& useCase) : _useCase(useCase) {}
  int GetMissionCompletedCount(const std::string& baseKey) override { return _useCase.Execute(baseKey); }

 private:
  GetMissionCompletedCountUseCase& _useCase;
};

}  // namespace zorbel
