/*
 * Keeps its own copy of the settings, taken at construction, and lends it out by const reference.
 */
#pragma once
// Hands out the start-up settings asset.
#include "pointsystem/screens/common/initialization_settings_so.h"

namespace zorbel::screens {

class IInitializationRepository {
 public:
  virtual ~IInitializationRepository() = default;
  virtual const InitializationSettingsSO& GetSettingsSo() const = 0;
};

class InitializationRepository : public IInitializationRepository {
 public:
  explicit InitializationRepository(InitializationSettingsSO so) : settingsSo(so) {}
  // The reference is good only as long as the repository lives.
  const InitializationSettingsSO& GetSettingsSo() const override { return settingsSo; }

 private:
  InitializationSettingsSO settingsSo;
};

}  // namespace zorbel::screens
