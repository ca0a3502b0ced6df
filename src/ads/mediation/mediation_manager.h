#pragma once
// Wraps the mediation SDK for the run: initialises it once the launch has
// finished, loads and reloads the adverts (one back-off counter shared by
// interstitial and rewarded loads: 2, 4, 8, 16, 32, then 64 s), shows them
// when asked and turns the SDK's callbacks into streams.
//
// Nothing is requested before the user's privacy choice is held here: the
// SDK may start (its own consent flow runs then), but the first load, and
// with it the end of the start-up, waits for both privacy flags.
#include <optional>
#include <string>
#include <utility>

#include "ads/mediation/ad_type.h"
#include "ads/mediation/i_ad_analytics_event.h"
#include "ads/mediation/mediation_settings.h"
#include "ads/mediation/sdk/i_mediation_sdk.h"
#include "kit/scene/singleton.h"
#include "kit/stream/subject.h"

namespace zorbel {

class MediationManager : public kit::Singleton<MediationManager>, public IAdAnalyticsEvent {
 public:
  static constexpr const char* kUserId = "USER_ID";
  static constexpr int kMaxRetryExponent = 6;

  // WaitingForPrivacy: the SDK is up, no advert asked for until both
  // privacy flags are held. Initialised: the adverts load and show.
  enum class State { NotInitialised, Initialising, WaitingForPrivacy, Initialised, Finished };

  // Set before Init; the SDK must outlive the manager's use of it.
  void Configure(MediationSettings settings, ads::IMediationSdk* sdk);

  // The launched event: starts the SDK (once per run; later calls do nothing).
  void Init();
  void LoadAds();
  // The user's choice for the SDK (kept for it when it is not up yet).
  void SetDoNotSell(bool doNotSell);
  void SetHasUserConsent(bool hasUserConsent);
  bool PrivacyHeld() const { return _doNotSell.has_value() && _hasUserConsent.has_value(); }
  std::optional<bool> DoNotSell() const { return _doNotSell; }
  std::optional<bool> HasUserConsent() const { return _hasUserConsent; }
  // The SDK is up (its consent flow is done), whether or not adverts load yet.
  bool SdkInitialized() const { return _state == State::WaitingForPrivacy || _state == State::Initialised; }
  void LoadInterstitial();
  void LoadRewardedAd();
  void ShowInterstitial();
  bool CanShowInterstitial() const;
  void ShowVideo();
  bool CanShowVideo() const;
  void ShowBanner();
  void HideBanner();
  void ShowRectangle();
  void HideRectangle();
  void SetRectanglePosition(ads::AdViewPosition position);
  bool CanUseMediation() const { return !_settings.interstitialAdUnitId_A.empty(); }
  const std::string& GetADUnitID(AdType type) const;
  static const std::string& GetADUnitID(const MediationSettings& settings, AdType type);

  // Seconds before the next load after `retryAttempt` failures in a row.
  static double RetryDelay(int retryAttempt);
  int RetryAttempt() const { return retryAttempt; }
  State GetState() const { return _state; }

  const kit::Observable<kit::Unit>& ObservableFinishInit() const { return _finishInit; }
  const kit::Observable<kit::Unit>& ObservableShowInterstitial() const { return _showInterstitial; }
  const kit::Observable<kit::Unit>& ObservableFinishInterstitial() const { return _finishInterstitial; }
  const kit::Observable<kit::Unit>& ObservableFinishVideo() const { return _finishVideo; }
  const kit::Observable<kit::Unit>& ObservableCloseVideo() const { return _closeVideo; }
  const kit::Observable<kit::Unit>& ObservableloadedInterstitial() const { return _loadedInterstitial; }
  const kit::Observable<kit::Unit>& ObservableloadedVideo() const { return _loadedVideo; }
  // A shown advert failed to display (the SDK reloads it; no close follows).
  const kit::Observable<kit::Unit>& ObservableDisplayFailedInterstitial() const { return _failedInterstitial; }
  const kit::Observable<kit::Unit>& ObservableDisplayFailedVideo() const { return _failedVideo; }

  // IAdAnalyticsEvent
  const kit::Observable<AdAnalyticsEventArg>& ObservableOnClickBanner() const override { return _onClickBanner; }
  const kit::Observable<AdAnalyticsEventArg>& ObservableOnShowInterstitial() const override {
    return _onShowInterstitial;
  }
  const kit::Observable<AdAnalyticsEventArg>& ObservableOnClickInterstitial() const override {
    return _onClickInterstitial;
  }
  const kit::Observable<AdAnalyticsEventArg>& ObservableOnShowRewarded() const override { return _onShowRewarded; }
  const kit::Observable<AdAnalyticsEventArg>& ObservableOnEarnRewarded() const override { return _onEarnRewarded; }
  const kit::Observable<std::pair<std::string, ads::AdInfo>>& ObservableAdRevenuePaid() const override {
    return _revenuePaid;
  }

 private:
  void OnInitialized();
  void StartAdvertsWhenAllowed();
  void RegisterInterstitialCallbacks();
  void RegisterRewardedCallbacks();
  void RegisterViewCallbacks();
  void OnLoadFailed(void (MediationManager::*load)());
  void RetryLater(void (MediationManager::*load)(), double seconds);
  void RevenuePaid(const std::string& adUnitId, const ads::AdInfo& info);
  static AdAnalyticsEventArg ArgOf(const ads::AdInfo& info) { return {info.networkName, info.adUnitIdentifier}; }

  MediationSettings _settings;
  ads::IMediationSdk* _sdk = nullptr;
  State _state = State::NotInitialised;
  int retryAttempt = 0;
  std::optional<bool> _doNotSell;
  std::optional<bool> _hasUserConsent;
  // What the game last asked of the banner and the rectangle, applied when
  // they are created after the ask.
  bool _bannerWanted = false;
  bool _rectangleWanted = false;
  ads::AdViewPosition _rectanglePosition = ads::AdViewPosition::BottomCenter;

  kit::Subject<kit::Unit> _finishInit, _showInterstitial, _finishInterstitial, _finishVideo, _closeVideo,
      _loadedInterstitial, _loadedVideo, _failedInterstitial, _failedVideo;
  kit::Subject<AdAnalyticsEventArg> _onClickBanner, _onShowInterstitial, _onClickInterstitial, _onShowRewarded,
      _onEarnRewarded;
  kit::Subject<std::pair<std::string, ads::AdInfo>> _revenuePaid;
};

}  // namespace zorbel
