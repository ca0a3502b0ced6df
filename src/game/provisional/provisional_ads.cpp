/*
 * Logs each advert request and answers it without showing an advert. Callbacks that are not handed
 * to a reward dialog run inside the call itself, before it returns, so callers must have their
 * state ready beforehand.
 */
#include "game/provisional/provisional_ads.h"
#include "kit/log/log.h"

#include <cstdio>

namespace zorbel {

void ProvisionalAdManager::ShowRectangle() { kit::log::Info("[provisional] ShowRectangle"); }

void ProvisionalAdManager::HideRectangle() { kit::log::Info("[provisional] HideRectangle"); }

void ProvisionalAdManager::ShowInterstitial(std::function<void()> closeCallback) {
  kit::log::Info("[provisional] ShowInterstitial");
  if (closeCallback) closeCallback();
}

void ProvisionalAdManager::ShowReward(std::function<void()> rewardCallback, std::function<void()> closeCallback) {
  kit::log::Info("[provisional] ShowReward");
  // With a dialog set, both callbacks move to it and it decides which ones run. Without one, the
  // reward callback is dropped and only the close callback runs, so the caller's flow still
  // continues.
  if (_rewardDialog) {
    _rewardDialog(std::move(rewardCallback), std::move(closeCallback));
    return;
  }
  if (closeCallback) closeCallback();
}

void ProvisionalAdManager::ResetTimer() { kit::log::Info("[provisional] ResetTimer"); }

bool ProvisionalAdManager::HasElapsedPopupTime() {
  kit::log::Info("[provisional] HasElapsedPopupTime -> true");
  return true;
}

void ProvisionalAdUtil::SetShowPopupCount(int count) {
  kit::log::Info("[provisional] ShowPopupCount %d", count);
  _count = count;
}

// The value is only logged; it changes neither the count nor the answer of HasOveredPopupCount.
void ProvisionalAdUtil::SetHasShowAd(bool value) {
  kit::log::Info("[provisional] HasShowAd %s", value ? "true" : "false");
}

// The answer does not depend on the stored count, however high it grows.
bool ProvisionalAdUtil::HasOveredPopupCount() {
  kit::log::Info("[provisional] HasOveredPopupCount -> false");
  return false;
}

bool ProvisionalTrapAdManager::ShowTrapWithCheck() {
  kit::log::Info("[provisional] ShowTrapWithCheck -> false");
  return false;
}

}  // namespace zorbel
