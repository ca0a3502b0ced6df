/*
 * Tells whether enough ad-bearing popups have been shown for the next interstitial: the count
 * meets the limit when equal to it, and the limit itself switches once HasShowAd is true.
 */
#include "ads/mediation/ad_util.h"

#include "kit/log/log.h"
#include "shared/config/config_manager.h"

namespace zorbel {

int AdUtil::GetShowAdPopupCount() const {
  const ConfigManager& config = *ConfigManager::Instance();
  return HasShowAd() ? config.GetShowAdPopupCount() : config.GetFirstAdPopupCount();
}

bool AdUtil::HasOveredPopupCount() {
  const int number = GetShowAdPopupCount();
  kit::log::Debug("ShowPopupCount：%d GetShowAdPopupCount：%d", ShowPopupCount(), number);
  return ShowPopupCount() >= number;
}

}  // namespace zorbel
