/*
 * Turns the parsed JSON into a plain struct, with an empty string as the fallback for each
 * address.
 */
#pragma once
// The setting menu's asset: the contact, privacy-policy and terms addresses.
#include <string>

#include "pointsystem/screens/common/settings_asset.h"

namespace zorbel::screens {

struct SettingMenuSettingsSO {
  static constexpr const char* kAssetName = "setting_menu.json";
  std::string contactUrl;
  std::string privacyPolicyUrl;
  std::string termsOfServiceUrl;
  static SettingMenuSettingsSO From(const nlohmann::json& asset) {
    // An empty address is a usable value later on: the report button does nothing with it, and the
    // about popup only logs.
    return SettingMenuSettingsSO{AssetValue<std::string>(asset, "contactUrl", ""),
                                 AssetValue<std::string>(asset, "privacyPolicyUrl", ""),
                                 AssetValue<std::string>(asset, "termsOfServiceUrl", "")};
  }
};

}  // namespace zorbel::screens
