/*
 * Owns the loaded asset and lends it by const reference, valid while this object lives.
 */
#pragma once
#include "pointsystem/screens/settingmenu/setting_menu_settings_so.h"

namespace zorbel::screens {

class SettingMenuRegistory {
 public:
  explicit SettingMenuRegistory(SettingMenuSettingsSO settings) : _settings(std::move(settings)) {}
  const SettingMenuSettingsSO& GetSettings() const { return _settings; }

 private:
  SettingMenuSettingsSO _settings;
};

}  // namespace zorbel::screens
