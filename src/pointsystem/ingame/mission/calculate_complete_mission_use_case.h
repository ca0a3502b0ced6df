/*
 * Each run counts afresh over the records the provider holds at that moment, so the number follows
 * what was registered or reset since the last run.
 */
#pragma once
// Counts the registered records that are cleared and publishes the number.
#include "pointsystem/ingame/mission/i_completed_mission_count_presenter.h"
#include "pointsystem/ingame/mission/mission_progress_provider.h"

namespace zorbel {

class CalculateCompleteMissionUseCase {
 public:
  CalculateCompleteMissionUseCase(const MissionProgressProvider& provider, ICompletedMissionCountPresenter& presenter)
      : _provider(provider), _presenter(presenter) {}

  void Execute() {
    int count = 0;
    for (const auto& record : _provider.Records()) count += record->HasCleared() ? 1 : 0;
    // With no records the count is 0 and is still published, so an earlier number does not linger.
    _presenter.CalculatedCount(count);
  }

 private:
  const MissionProgressProvider& _provider;
  ICompletedMissionCountPresenter& _presenter;
};

}  // namespace zorbel
