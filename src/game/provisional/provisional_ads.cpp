#include "game/provisional/provisional_ads.h"

#include <cstdio>

namespace zorbel {

void ProvisionalAdManager::ShowRectangle() { std::fprintf(stderr, "[provisional] ShowRectangle\n"); }

void ProvisionalAdManager::HideRectangle() { std::fprintf(stderr, "[provisional] HideRectangle\n"); }

void ProvisionalAdManager::ShowInterstitial(std::function<void()> closeCallback) {
  std::fprintf(stderr, "[provisional] ShowInterstitial\n");
  if (closeCallback) closeCallback();
}

void ProvisionalAdManager::ShowReward(std::function<void()> rewardCallback, std::function<void()> closeCallback) {
  std::fprintf(stderr, "[provisional] ShowReward\n");
  if (_rewardDialog) {
    _rewardDialog(std::move(rewardCallback), std::move(closeCallback));
    return;
  }
  if (closeCallback) closeCallback();
}

void ProvisionalAdManager::ResetTimer() { std::fprintf(stderr, "[provisional] ResetTimer\n"); }

bool ProvisionalAdManager::HasElapsedPopupTime() {
  std::fprintf(stderr, "[provisional] HasElapsedPopupTime -> true\n");
  return true;
}

void ProvisionalAdUtil::SetShowPopupCount(int count) {
  std::fprintf(stderr, "[provisional] ShowPopupCount %d\n", count);
  _count = count;
}

void ProvisionalAdUtil::SetHasShowAd(bool value) {
  std::fprintf(stderr, "[provisional] HasShowAd %s\n", value ? "true" : "false");
}

bool ProvisionalAdUtil::HasOveredPopupCount() {
  std::fprintf(stderr, "[provisional] HasOveredPopupCount -> false\n");
  return false;
}

bool ProvisionalTrapAdManager::ShowTrapWithCheck() {
  std::fprintf(stderr, "[provisional] ShowTrapWithCheck -> false\n");
  return false;
}

}  // namespace zorbel
