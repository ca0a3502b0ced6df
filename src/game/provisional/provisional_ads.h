#pragma once
// Stand-ins for the advert services: one "[provisional]" line per call.
// No advert is ever ready: interstitials close at once; a rewarded video is
// handed to the reward dialog when one is set, otherwise it closes at once
// without a reward.
#include <functional>

#include "shared/ads/i_ad_manager.h"
#include "shared/ads/i_ad_util.h"
#include "shared/ads/i_trap_ad_manager.h"

namespace zorbel {

class ProvisionalAdManager : public IAdManager {
 public:
  // Shows the player a choice to watch (reward, then close) or close; set by the UI.
  using RewardDialog = std::function<void(std::function<void()> reward, std::function<void()> close)>;
  void SetRewardDialog(RewardDialog dialog) { _rewardDialog = std::move(dialog); }

  void ShowRectangle() override;
  void HideRectangle() override;
  void ShowInterstitial(std::function<void()> closeCallback) override;
  void ShowReward(std::function<void()> rewardCallback, std::function<void()> closeCallback) override;
  void ResetTimer() override;
  // Always true: without adverts nothing holds a popup back.
  bool HasElapsedPopupTime() override;

 private:
  RewardDialog _rewardDialog;
};

// Counts popups for the run; never asks for an interstitial.
class ProvisionalAdUtil : public IAdUtil {
 public:
  int ShowPopupCount() const override { return _count; }
  void SetShowPopupCount(int count) override;
  void SetHasShowAd(bool value) override;
  bool HasOveredPopupCount() override;

 private:
  int _count = 0;
};

class ProvisionalTrapAdManager : public ITrapAdManager {
 public:
  bool ShowTrapWithCheck() override;
};

}  // namespace zorbel
