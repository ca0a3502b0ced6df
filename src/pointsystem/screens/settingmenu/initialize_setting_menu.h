/*
 * Copies the three addresses from the loaded asset into the shared SettingMenuSettings.
 */
#pragma once
#include "pointsystem/screens/settingmenu/setting_menu_registory.h"
#include "pointsystem/screens/settingmenu/setting_menu_settings.h"

namespace zorbel::screens {

class IInitializeSettingMenu {
 public:
  virtual ~IInitializeSettingMenu() = default;
  virtual void Drive() = 0;
};

class InitializeSettingMenu : public IInitializeSettingMenu {
 public:
  InitializeSettingMenu(const SettingMenuRegistory& registory, SettingMenuSettings& settings)
      : _registory(registory), _settings(settings) {}
  void Drive() override {
    // Drive must run before ShowSettingMenu builds a signal, because that reads the settings and
    // would otherwise find three empty addresses.
    const SettingMenuSettingsSO& so = _registory.GetSettings();
    _settings.Initialize(so.contactUrl, so.privacyPolicyUrl, so.termsOfServiceUrl);
  }

 private:
  const SettingMenuRegistory& _registory;
  SettingMenuSettings& _settings;
};

}  // namespace zorbel::screens
