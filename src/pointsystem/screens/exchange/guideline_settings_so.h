#pragma once
// The guideline asset: the campaign's guideline text (may carry link tags).
#include <string>

#include "pointsystem/screens/common/settings_asset.h"

namespace zorbel::screens {

struct GuidelineSettingsSO {
  static constexpr const char* kAssetName = "guideline.json";
  std::string guidelineText;
  static GuidelineSettingsSO From(const nlohmann::json& asset) {
    return GuidelineSettingsSO{AssetValue<std::string>(asset, "guidelineText", "")};
  }
};

}  // namespace zorbel::screens
