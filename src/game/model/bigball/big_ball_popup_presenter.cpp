/*
 * Offers a bonus popup when a published final merge level stands far enough above the lowest ball
 * level and the advert timer has run out. The constructor's subscription is the entry point: it
 * runs the check, then the show sequence. From there the player either closes the popup or asks
 * for the reward, and ShowReward hands Close to the video offer as a callback. Close decides
 * whether an interstitial comes before the popup hides.
 */
#include "game/model/bigball/big_ball_popup_presenter.h"

#include "kit/routine/awaitables.h"
#include "shared/ads/rewarded_video_offer.h"
#include "shared/config/config_manager.h"

namespace zorbel {

BigBallSettings BigBallSettings::FromConfig(const ConfigManager* config) {
  BigBallSettings settings;
  if (config) {
    settings.LevelDifference = config->GetBigBallLevelDifference();
    settings.ShowNoThanksTime = config->GetShowNoThanksTime();
  }
  return settings;
}

BigBallPopupPresenter::BigBallPopupPresenter(const BigBallPopupDeps& deps) : _deps(deps) {
  _subscription = _deps.levelPresenter.ObservableFixedFinalMergeLevel().Subscribe([this](const int& level) {
    if (IsNeedShowPopup(level)) ShowPopup(level);
  });
}

bool BigBallPopupPresenter::IsNeedShowPopup(int level) {
  // With a lowest level of 3 and a difference of 6, level 8 is refused and level 9 passes.
  if (level - _deps.ballLevel.Min() < _deps.settings.LevelDifference) return false;
  return _deps.ads.HasElapsedPopupTime();
}

void BigBallPopupPresenter::ShowPopup(int level) {
  _deps.ads.ResetTimer();
  _deps.popup.SetBall(_deps.material.GetColor(level), _deps.material.MarkOf(level), _deps.displayNumber.GetStr(level));
  // Never the fan: it is free.
  _rewardItemType = static_cast<ItemType>(_deps.random.Range(0, 3));
  _deps.popup.ShowRewardIcon(_rewardItemType);
  _deps.popup.SetCloseButtonActive(false);
  // A delay left over from an earlier popup would otherwise enable the button too early in this
  // one.
  _closeButtonRoutine.Stop();
  _closeButtonRoutine = _deps.scheduler.Start(ShowCloseButtonLater());
  _deps.ads.ShowRectangle();
  _deps.traps.ShowTrapWithCheck();
  _deps.popup.ShowPopup();
  _deps.adUtil.SetShowPopupCount(_deps.adUtil.ShowPopupCount() + 1);
}

kit::Routine BigBallPopupPresenter::ShowCloseButtonLater() {
  co_await kit::WaitRealSeconds{_deps.settings.ShowNoThanksTime};
  _deps.popup.SetCloseButtonActive(true);
}

void BigBallPopupPresenter::Close() {
  // The interstitial callback captures the view alone, so it does not depend on this presenter
  // when it runs.
  IBigBallPopupView& popup = _deps.popup;
  if (_deps.adUtil.HasOveredPopupCount()) {
    _deps.adUtil.SetHasShowAd(true);
    _deps.adUtil.SetShowPopupCount(0);
    _deps.ads.ShowInterstitial([&popup] { popup.HidePopup(kHideSeconds); });
  } else {
    popup.HidePopup(kHideSeconds);
  }
  _deps.ads.HideRectangle();
}

void BigBallPopupPresenter::ShowReward() {
  // Copied so that a later ShowPopup cannot change the reward being earned.
  ItemType reward = _rewardItemType;
  OfferRewardedVideo(
      _deps.ads,
      [this, reward] {
        _deps.items.Add(reward, 1);
        _deps.analytics.SendRewardEvent("get_" + ItemTypeName(reward));
      },
      [this] { Close(); }, [this] { _deps.popup.ShowNoAdvertNotice(); });
}

}  // namespace zorbel
