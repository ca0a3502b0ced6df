/*
 * Hands a claim's mission number to the use case and drops the returned bool, so callers do not
 * learn here whether a row matched.
 */
#pragma once
#include "pointsystem/ingame/mission/i_save_completed_mission_controller.h"
#include "pointsystem/ingame/mission/save_completed_mission_use_case.h"

namespace zorbel {

class SaveCompletedMissionController : public ISaveCompletedMissionController {
 public:
  explicit SaveCompletedMissionController(SaveCompletedMissionUseCase& useCase) : _useCase(useCase) {}
  void SaveCompletedMission(int missionNumber) override { _useCase.Execute(missionNumber); }

 private:
  SaveCompletedMissionUseCase& _useCase;
};

}  // namespace zorbel
