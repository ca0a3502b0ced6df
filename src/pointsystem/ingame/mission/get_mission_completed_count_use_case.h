/*
 * Reads a key's claimed count from the repository on each call and keeps no copy, so a claim shows
 * in the next call.
 */
#pragma once
#include <string>

#include "pointsystem/ingame/mission/i_mission_progress_repository.h"

namespace zorbel {

class GetMissionCompletedCountUseCase {
 public:
  explicit GetMissionCompletedCountUseCase(IMissionProgressRepository& repository) : _repository(repository) {}
  int Execute(const std::string& baseKey) { return _repository.GetCompletedMissionCount(baseKey); }

 private:
  IMissionProgressRepository& _repository;
};

}  // namespace zorbel
