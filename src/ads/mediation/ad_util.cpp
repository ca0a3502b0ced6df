/*
 * Compares the shared popup count with a limit that depends on whether an interstitial has come
 * yet.
 */
#include "ads/mediation/ad_util.h"

#include "kit/log/log.h"
#include "shared/config/config_manager.h"

namespace zorbel {

int AdUtil::GetShowAdPopupCount() const {
  if (!_settings) {
    const ConfigManager defaults;
    return HasShowAd() ? defaults.GetShowAdPopupCount() : defaults.GetFirstAdPopupCount();
  }
  return HasShowAd() ? _settings->GetShowAdPopupCount() : _settings->GetFirstAdPopupCount();
}

// Reaching the limit is enough: with a limit of 3, a count of 3 returns true.
bool AdUtil::HasOveredPopupCount() {
  const int number = GetShowAdPopupCount();
  kit::log::Debug("ShowPopupCount：%d GetShowAdPopupCount：%d", ShowPopupCount(), number);
  return ShowPopupCount() >= number;
}

}  // namespace zorbel
