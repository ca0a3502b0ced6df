/*
 * Reads the development flag from the repository and passes it to the point system's Initialize.
 */
#pragma once
// Start-up of the client: development or production settings, as the
// start-up asset says.
#include "pointsystem/client/facade/i_qz_point_system.h"
#include "pointsystem/screens/common/initialization_repository.h"

namespace zorbel::screens {

class IInitializeTemplate {
 public:
  virtual ~IInitializeTemplate() = default;
  virtual void Drive() = 0;
};

class InitializeTemplate : public IInitializeTemplate {
 public:
  InitializeTemplate(const IInitializationRepository& repository, Qz::PointSystem::IQzPointSystem& pointSystem)
      : _repository(repository), _pointSystem(pointSystem) {}
  // The settings are read on each call, not at construction, so the repository must still be alive
  // here.
  void Drive() override { _pointSystem.Initialize(_repository.GetSettingsSo().IsDevelopmentMode()); }

 private:
  // Both references are borrowed and must outlive this object.
  const IInitializationRepository& _repository;
  Qz::PointSystem::IQzPointSystem& _pointSystem;
};

}  // namespace zorbel::screens
