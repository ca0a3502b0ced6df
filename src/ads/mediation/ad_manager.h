#pragma once
// What the game calls for adverts: the footer banner and the rectangle,
// interstitials and rewarded videos with their callbacks, and the interval
// between ad-bearing popups (a named real-time timer that also runs while
// the game is paused). Game time stands still while a rewarded video plays.
//
// A shown advert always ends in its close path: on the SDK's close, on a
// display failure, or, when neither comes, kFullscreenTimeoutSeconds of real
// time after the show.
#include <functional>
#include <optional>
#include <string>

#include "ads/mediation/i_timer_service.h"
#include "ads/mediation/mediation_manager.h"
#include "kit/scene/singleton.h"
#include "kit/stream/subject.h"
#include "shared/ads/i_ad_manager.h"

namespace zorbel {

class ConfigManager;

class AdManager : public kit::Singleton<AdManager>, public IAdManager {
 public:
  static constexpr const char* INSTE_TIME_KEY = "interstitial_timer_key";
  static constexpr const char* kPlayDaysKey = "PlayDays";
  static constexpr double kFullscreenTimeoutSeconds = 60.0;

  enum class Fullscreen { None, Interstitial, Rewarded };

  struct Services {
    MediationManager* mediation = nullptr;
    ITimerService* timers = nullptr;
    // The settings sheet (the banner, the popup intervals).
    ConfigManager* settings = nullptr;
    // The country check: the rectangle shows only in Japan.
    std::function<bool()> isJapan;
  };
  // Set before the component starts; everything must outlive the manager.
  void Configure(Services services) { _services = std::move(services); }

  void Start() override;
  void Update(float delta_seconds) override;
  void OnDestroy() override;

  // Shows the banner when the sheet has been read and says "show_banner";
  // hides it otherwise (before the sheet, too).
  void ShowFooterBanner();
  void HideFooterBanner();
  void RectangleAdjustCenter();
  void RectangleAdjustBottom();
  int PopupTime() const;
  int FirstPopupTime() const;

  // IAdManager
  void ShowRectangle() override;
  void HideRectangle() override;
  void ShowInterstitial(std::function<void()> closeCallback) override;
  void ShowReward(std::function<void()> rewardCallback, std::function<void()> closeCallback) override;
  void ResetTimer() override;
  bool HasElapsedPopupTime() override;

  bool IsFirstInterstitial() const { return _isFirstInterstitial; }
  Fullscreen FullscreenShowing() const { return _active ? _active->kind : Fullscreen::None; }

  const kit::Observable<kit::Unit>& OnShowedInterstitial() const { return _onShowedInterstitial; }
  const kit::Observable<kit::Unit>& OnFinishedInterstitial() const { return _onFinishedInterstitial; }
  const kit::Observable<kit::Unit>& OnShowedVideoReward() const { return _onShowedVideoReward; }
  const kit::Observable<kit::Unit>& OnShowedFullscreenAd() const { return _onShowedFullscreenAd; }
  const kit::Observable<kit::Unit>& OnFinishedFullscreenAd() const { return _onFinishedFullscreenAd; }

 private:
  // The full-screen advert on its way or on screen: its close path and the
  // subscriptions that lead there.
  struct Active {
    Fullscreen kind;
    std::function<void()> close;
    double deadline;  // real time
    kit::Subscription closed, failed, reward;
  };
  void Finish();
  int ByPlayDay(int day0, int day1, int later) const;

  Services _services;
  bool _isFirstInterstitial = true;
  std::optional<Active> _active;
  kit::Subscription _sheetRead;
  kit::Subject<kit::Unit> _onShowedInterstitial, _onFinishedInterstitial, _onShowedVideoReward, _onShowedFullscreenAd,
      _onFinishedFullscreenAd;
};

}  // namespace zorbel
