#pragma once
// Counts one kind of puzzle event: adds to the counter of its mission key
// unless the mission on show for that key is locked.
#include <string>

#include "pointsystem/ingame/mission/i_mission_progress_repository.h"
#include "pointsystem/ingame/mission/mission_progress_provider.h"

namespace zorbel {

template <class T>
class AdvanceMissionUseCase {
 public:
  // The repository and provider must outlive the use case.
  AdvanceMissionUseCase(T key, IMissionProgressRepository& repository, const MissionProgressProvider& provider)
      : _key(std::move(key)), _repository(repository), _provider(provider) {}

  const T& Key() const { return _key; }

  void Execute(int advance) {
    if (auto record = _provider.Get(_key); record && record->IsLocked()) return;
    _repository.SaveAdvanceCount(_key, advance);
  }

 private:
  T _key;
  IMissionProgressRepository& _repository;
  const MissionProgressProvider& _provider;
};

}  // namespace zorbel
