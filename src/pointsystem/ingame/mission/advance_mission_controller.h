#pragma once
// The entry point of puzzle events: runs the key's advance operation, then
// tells the views that the key's count may have changed (also when the event
// was not counted because the mission is locked). Unknown keys change nothing.
#include "pointsystem/ingame/mission/advance_mission_presenter.h"
#include "pointsystem/ingame/mission/advance_mission_use_case_provider.h"
#include "shared/mission/i_advance_mission_controller.h"

namespace zorbel {

class AdvanceMissionController : public IAdvanceMissionController {
 public:
  AdvanceMissionController(const AdvanceMissionUseCaseProvider& useCases, IAdvanceMissionPresenter& presenter)
      : _useCases(useCases), _presenter(presenter) {}

  void Advance(const std::string& key, int advance) override {
    auto* useCase = _useCases.GetAdvanceUseCase(key);
    if (!useCase) return;
    useCase->Execute(advance);
    _presenter.AdvancedMission(key);
  }

 private:
  const AdvanceMissionUseCaseProvider& _useCases;
  IAdvanceMissionPresenter& _presenter;
};

}  // namespace zorbel
