/*
 * Wraps a single flag, set at construction or read by From out of JSON that the caller has already
 * parsed.
 */
#pragma once
// The package's start-up settings asset.
#include "pointsystem/screens/common/settings_asset.h"

namespace zorbel::screens {

class InitializationSettingsSO {
 public:
  static constexpr const char* kAssetName = "initialization.json";
  InitializationSettingsSO() = default;
  explicit InitializationSettingsSO(bool isDevelopmentMode) : _isDevelopmentMode(isDevelopmentMode) {}
  static InitializationSettingsSO From(const nlohmann::json& asset) {
    return InitializationSettingsSO(AssetValue(asset, "_isDevelopmentMode", true));
  }
  bool IsDevelopmentMode() const { return _isDevelopmentMode; }

 private:
  // Settings built without an asset keep this value and so select development mode.
  bool _isDevelopmentMode = true;
};

}  // namespace zorbel::screens
