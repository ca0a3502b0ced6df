#pragma once
// The advert calls of the game: rectangle, interstitial, rewarded video and
// the interval of ad-bearing popups. Callbacks run on the main thread, at once
// when no advert can be shown.
#include <functional>

namespace zorbel {

class IAdManager {
 public:
  virtual ~IAdManager() = default;
  virtual void ShowRectangle() = 0;
  virtual void HideRectangle() = 0;
  // `closeCallback` runs when the interstitial closes, or at once without one.
  virtual void ShowInterstitial(std::function<void()> closeCallback) = 0;
  // `rewardCallback` runs when the video grants its reward; `closeCallback`
  // when it closes, or at once (without a reward) when none can be shown.
  virtual void ShowReward(std::function<void()> rewardCallback, std::function<void()> closeCallback) = 0;
  // Restarts the interval of ad-bearing popups.
  virtual void ResetTimer() = 0;
  virtual bool HasElapsedPopupTime() = 0;
};

}  // namespace zorbel
