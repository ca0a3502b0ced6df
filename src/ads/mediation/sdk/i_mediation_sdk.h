#pragma once
// The ad mediation SDK as the advertising code uses it: start-up, the two
// full-screen formats (interstitial, rewarded video) and the two in-screen
// formats (banner, medium rectangle), each addressed by its ad-unit id.
// Every callback arrives on the main thread a frame or more after the call
// or the event that caused it.
#include <functional>
#include <string>

#include "ads/mediation/sdk/ad_view_position.h"
#include "ads/mediation/sdk/fullscreen_ad_callbacks.h"
#include "ads/mediation/sdk/view_ad_callbacks.h"
#include "kit/math/vec.h"

namespace zorbel::ads {

class IMediationSdk {
 public:
  virtual ~IMediationSdk() = default;

  // --- start-up ---
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetInitializedCallback(std::function<void()> callback) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ShowMediationDebugger() = 0;

  // --- privacy: the user's choice, held by the SDK for every later request ---
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetHasUserConsent(bool hasUserConsent) = 0;

  // --- interstitial ---
  virtual void SetInterstitialCallbacks(FullscreenAdCallbacks callbacks) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;

  // --- rewarded video ---
  virtual void SetRewardedCallbacks(FullscreenAdCallbacks callbacks) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  // --- banner ---
  virtual void SetBannerCallbacks(ViewAdCallbacks callbacks) = 0;
  virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, kit::Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  // --- medium rectangle ---
  virtual void SetMRecCallbacks(ViewAdCallbacks callbacks) = 0;
  virtual void CreateMRec(const std::string& adUnitId, AdViewPosition position) = 0;
  virtual void ShowMRec(const std::string& adUnitId) = 0;
  virtual void HideMRec(const std::string& adUnitId) = 0;
  virtual void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) = 0;
};

}  // namespace zorbel::ads
