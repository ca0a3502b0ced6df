/*
 * Sets one key's advance count to 0 through the repository, without asking for any change to its
 * claimed count.
 */
#pragma once
#include <string>

#include "pointsystem/ingame/mission/i_mission_progress_repository.h"

namespace zorbel {

class ResetMissionProgressUseCase {
 public:
  explicit ResetMissionProgressUseCase(IMissionProgressRepository& repository) : _repository(repository) {}
  void Execute(const std::string& baseKey) { _repository.ResetAdvance(baseKey); }

 private:
  IMissionProgressRepository& _repository;
};

}  // namespace zorbel
