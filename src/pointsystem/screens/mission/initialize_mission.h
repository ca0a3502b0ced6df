#pragma once
// Loads every sequence of the asset with its stored step.
#include "pointsystem/screens/mission/mission_repository.h"
#include "pointsystem/screens/mission/mission_settings.h"

namespace zorbel::screens {

class IInitializeMission {
 public:
  virtual ~IInitializeMission() = default;
  virtual void Drive() = 0;
};

class InitializeMission : public IInitializeMission {
 public:
  InitializeMission(MissionSettings& settings, const IMissionRepository& repository)
      : _settings(settings), _repository(repository) {}
  // A stored step outside 0..count (a damaged store) is taken as the nearest
  // bound; a key given twice keeps its first entry (logged).
  void Drive() override;

 private:
  MissionSettings& _settings;
  const IMissionRepository& _repository;
};

}  // namespace zorbel::screens
