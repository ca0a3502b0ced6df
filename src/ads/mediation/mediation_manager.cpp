/*
 * Drives the mediation SDK through its start-up states and turns its callbacks into streams. Init
 * starts the SDK, OnInitialized registers the full-screen callbacks, and StartAdvertsWhenAllowed
 * holds back LoadAds until both privacy flags are there. After that an interstitial or rewarded
 * video is loaded again when it closes, fails to display or fails to load, in the last case after
 * a growing delay. Banner and rectangle requests may come before their views exist; they are
 * remembered and applied in LoadAds.
 */
#include "ads/mediation/mediation_manager.h"

#include <algorithm>

#include "kit/log/log.h"
#include "kit/routine/awaitables.h"

namespace zorbel {
namespace {

// A fully transparent banner background.
constexpr kit::Color kClear{0, 0, 0, 0};

// The parameters are taken by value so that they live in the coroutine frame; references could
// dangle once RetryLater has returned.
kit::Routine After(double seconds, std::function<void()> call) {
  co_await kit::WaitRealSeconds(seconds);
  call();
}

}  // namespace

void MediationManager::Configure(MediationSettings settings, ads::IMediationSdk* sdk) {
  _settings = std::move(settings);
  _sdk = sdk;
  if (!_sdk || !CanUseMediation()) return;
  // A choice made before the SDK was handed over is passed on here, ahead of the start in Init.
  if (_doNotSell) _sdk->SetDoNotSell(*_doNotSell);
  if (_hasUserConsent) _sdk->SetHasUserConsent(*_hasUserConsent);
}

const std::string& MediationManager::GetADUnitID(const MediationSettings& s, AdType type) {
  // The function returns a reference, so the empty fallback has to outlive the call.
  static const std::string kNone;
  switch (type) {
    case AdType::BANNER:
      return s.bannerAdUnitId_A;
    case AdType::INTERSTITIAL:
      return s.interstitialAdUnitId_A;
    case AdType::VIDEO:
      return s.rewardedAdUnitId_A;
    case AdType::RECTANGLE:
      return s.rectangleAdUnitId_A;
  }
  return kNone;
}

const std::string& MediationManager::GetADUnitID(AdType type) const { return GetADUnitID(_settings, type); }

// The exponent is held between 0 and 6, so attempt 3 gives 1 << 3 = 8 s and attempt 9 still gives
// 64 s. The clamp also keeps the shift valid for negative or very large counts.
double MediationManager::RetryDelay(int attempt) {
  return static_cast<double>(1 << std::clamp(attempt, 0, kMaxRetryExponent));
}

// --- start-up ---

void MediationManager::Init() {
  if (_state != State::NotInitialised) return;
  if (!CanUseMediation() || !_sdk) {
    if (CanUseMediation()) kit::log::Warning("ads: no mediation SDK in this build; adverts are off");
    _state = State::Finished;
    // The end of the start-up is signalled even with adverts off, so whoever waits for it can go
    // on.
    _finishInit.OnNext({});
    return;
  }
  // The state moves on before the SDK is started because OnInitialized ignores the callback in any
  // other state.
  _state = State::Initialising;
  _sdk->SetInitializedCallback([this] { OnInitialized(); });
  _sdk->SetSdkKey(_settings.sdkKey);
  _sdk->SetUserId(kUserId);
  _sdk->InitializeSdk();
  if (_settings.isDevelopment) _sdk->ShowMediationDebugger();
}

void MediationManager::OnInitialized() {
  if (_state != State::Initialising) return;
  _state = State::WaitingForPrivacy;
  // The full-screen callbacks go in before StartAdvertsWhenAllowed, which may request the first
  // loads at once.
  RegisterInterstitialCallbacks();
  RegisterRewardedCallbacks();
  StartAdvertsWhenAllowed();
}

// Called when the SDK comes up and after each privacy setter, so whichever comes last starts the
// adverts. The state check lets this happen only once.
void MediationManager::StartAdvertsWhenAllowed() {
  if (_state != State::WaitingForPrivacy) return;
  if (!PrivacyHeld()) {
    kit::log::Debug("ads: the SDK is up; no advert is asked for before the privacy choice");
    return;
  }
  // Set before the signal, so that a subscriber showing a banner in response reaches the SDK.
  _state = State::Initialised;
  LoadAds();
  _finishInit.OnNext({});
}

// The value is kept first, since it may complete the pair StartAdvertsWhenAllowed waits for. A
// later change still reaches the SDK but does not load the adverts again.
void MediationManager::SetDoNotSell(bool doNotSell) {
  _doNotSell = doNotSell;
  if (_sdk && CanUseMediation()) _sdk->SetDoNotSell(doNotSell);
  StartAdvertsWhenAllowed();
}

void MediationManager::SetHasUserConsent(bool hasUserConsent) {
  _hasUserConsent = hasUserConsent;
  if (_sdk && CanUseMediation()) _sdk->SetHasUserConsent(hasUserConsent);
  StartAdvertsWhenAllowed();
}

void MediationManager::LoadAds() {
  if (!_sdk) return;
  LoadInterstitial();
  LoadRewardedAd();
  _sdk->CreateBanner(GetADUnitID(AdType::BANNER), ads::AdViewPosition::BottomCenter);
  _sdk->SetBannerBackgroundColor(GetADUnitID(AdType::BANNER), kClear);
  _sdk->CreateMRec(GetADUnitID(AdType::RECTANGLE), ads::AdViewPosition::BottomCenter);
  RegisterViewCallbacks();
  if (_bannerWanted) _sdk->ShowBanner(GetADUnitID(AdType::BANNER));
  // The rectangle was just created at BottomCenter, so only a different position is sent, and
  // before the show so that it appears in place.
  if (_rectanglePosition != ads::AdViewPosition::BottomCenter)
    _sdk->UpdateMRecPosition(GetADUnitID(AdType::RECTANGLE), _rectanglePosition);
  if (_rectangleWanted) _sdk->ShowMRec(GetADUnitID(AdType::RECTANGLE));
}

void MediationManager::LoadInterstitial() {
  if (_sdk) _sdk->LoadInterstitial(GetADUnitID(AdType::INTERSTITIAL));
}

void MediationManager::LoadRewardedAd() {
  if (_sdk) _sdk->LoadRewardedAd(GetADUnitID(AdType::VIDEO));
}

// --- callbacks ---

void MediationManager::OnLoadFailed(void (MediationManager::*load)()) {
  // Counting comes before the delay is computed, so the first failure waits 2 s, not 1 s. An
  // interstitial failure followed by a rewarded one waits 2 s, then 4 s; a successful load of
  // either kind sets the count back to 0.
  ++retryAttempt;
  RetryLater(load, RetryDelay(retryAttempt));
}

void MediationManager::RetryLater(void (MediationManager::*load)(), double seconds) {
  kit::log::Info("ads: load failed, retry %d in %.0f s", retryAttempt, seconds);
  StartRoutine(After(seconds, [this, load] { (this->*load)(); }));
}

void MediationManager::RevenuePaid(const std::string& adUnitId, const ads::AdInfo& info) {
  _revenuePaid.OnNext({adUnitId, info});
}

void MediationManager::RegisterInterstitialCallbacks() {
  ads::FullscreenAdCallbacks cb;
  cb.onLoaded = [this](const std::string&, const ads::AdInfo&) {
    _loadedInterstitial.OnNext({});
    retryAttempt = 0;
  };
  cb.onLoadFailed = [this](const std::string&, const std::string&) {
    OnLoadFailed(&MediationManager::LoadInterstitial);
  };
  // One display feeds two streams: a plain signal, and the network and ad unit for analytics.
  cb.onDisplayed = [this](const std::string&, const ads::AdInfo& info) {
    _showInterstitial.OnNext({});
    _onShowInterstitial.OnNext(ArgOf(info));
  };
  cb.onDisplayFailed = [this](const std::string&, const std::string& error, const ads::AdInfo&) {
    kit::log::Warning("ads: interstitial display failed: %s", error.c_str());
    LoadInterstitial();
    _failedInterstitial.OnNext({});
  };
  cb.onClicked = [this](const std::string&, const ads::AdInfo& info) { _onClickInterstitial.OnNext(ArgOf(info)); };
  cb.onHidden = [this](const std::string&, const ads::AdInfo&) {
    // The reload is requested before the close is announced, because subscribers run game code
    // that may ask for the next advert.
    LoadInterstitial();
    _finishInterstitial.OnNext({});
  };
  cb.onRevenuePaid = [this](const std::string& id, const ads::AdInfo& info) { RevenuePaid(id, info); };
  _sdk->SetInterstitialCallbacks(std::move(cb));
}

void MediationManager::RegisterRewardedCallbacks() {
  ads::FullscreenAdCallbacks cb;
  cb.onLoaded = [this](const std::string&, const ads::AdInfo&) {
    _loadedVideo.OnNext({});
    retryAttempt = 0;
  };
  cb.onLoadFailed = [this](const std::string&, const std::string&) { OnLoadFailed(&MediationManager::LoadRewardedAd); };
  cb.onDisplayFailed = [this](const std::string&, const std::string& error, const ads::AdInfo&) {
    kit::log::Warning("ads: rewarded video display failed: %s", error.c_str());
    LoadRewardedAd();
    _failedVideo.OnNext({});
  };
  cb.onClicked = [](const std::string&, const ads::AdInfo&) {};
  // A close says nothing about a reward; _onShowRewarded counts it either way.
  cb.onHidden = [this](const std::string&, const ads::AdInfo& info) {
    LoadRewardedAd();
    _closeVideo.OnNext({});
    _onShowRewarded.OnNext(ArgOf(info));
  };
  // _finishVideo means the reward was earned, not that the video is gone: AdManager runs the
  // reward callback on it and ends the advert on _closeVideo.
  cb.onRewardReceived = [this](const std::string&, const ads::AdInfo& info) {
    _finishVideo.OnNext({});
    _onEarnRewarded.OnNext(ArgOf(info));
  };
  cb.onRevenuePaid = [this](const std::string& id, const ads::AdInfo& info) { RevenuePaid(id, info); };
  _sdk->SetRewardedCallbacks(std::move(cb));
}

void MediationManager::RegisterViewCallbacks() {
  ads::ViewAdCallbacks banner;
  banner.onLoaded = [this](const std::string&, const ads::AdInfo&) {
    // A fresh banner stays hidden until the game asks for it.
    if (!_bannerWanted) _sdk->HideBanner(GetADUnitID(AdType::BANNER));
  };
  banner.onClicked = [this](const std::string&, const ads::AdInfo& info) { _onClickBanner.OnNext(ArgOf(info)); };
  banner.onRevenuePaid = [this](const std::string& id, const ads::AdInfo& info) { RevenuePaid(id, info); };
  _sdk->SetBannerCallbacks(std::move(banner));

  ads::ViewAdCallbacks mrec;
  mrec.onClicked = [this](const std::string&, const ads::AdInfo& info) { _onClickBanner.OnNext(ArgOf(info)); };
  mrec.onRevenuePaid = [this](const std::string& id, const ads::AdInfo& info) { RevenuePaid(id, info); };
  _sdk->SetMRecCallbacks(std::move(mrec));
}

// --- showing ---

void MediationManager::ShowInterstitial() {
  if (CanUseMediation() && CanShowInterstitial()) _sdk->ShowInterstitial(GetADUnitID(AdType::INTERSTITIAL));
}

// Readiness is asked of the SDK on each call, and before the Initialised state the answer is false
// even if the SDK is up.
bool MediationManager::CanShowInterstitial() const {
  return _sdk && _state == State::Initialised && _sdk->IsInterstitialReady(GetADUnitID(AdType::INTERSTITIAL));
}

void MediationManager::ShowVideo() {
  if (CanShowVideo()) _sdk->ShowRewardedAd(GetADUnitID(AdType::VIDEO));
}

bool MediationManager::CanShowVideo() const {
  return _sdk && _state == State::Initialised && _sdk->IsRewardedAdReady(GetADUnitID(AdType::VIDEO));
}

// The wish is recorded even when the banner does not exist yet; LoadAds shows it later.
void MediationManager::ShowBanner() {
  if (!CanUseMediation()) return;
  _bannerWanted = true;
  if (_sdk && _state == State::Initialised) _sdk->ShowBanner(GetADUnitID(AdType::BANNER));
}

void MediationManager::HideBanner() {
  if (!CanUseMediation()) return;
  // Clearing the wish also makes the banner's onLoaded callback hide a banner that finishes
  // loading afterwards.
  _bannerWanted = false;
  if (_sdk && _state == State::Initialised) _sdk->HideBanner(GetADUnitID(AdType::BANNER));
}

void MediationManager::ShowRectangle() {
  _rectangleWanted = true;
  if (_sdk && _state == State::Initialised) _sdk->ShowMRec(GetADUnitID(AdType::RECTANGLE));
}

void MediationManager::HideRectangle() {
  _rectangleWanted = false;
  if (_sdk && _state == State::Initialised) _sdk->HideMRec(GetADUnitID(AdType::RECTANGLE));
}

// The position is kept in every state, so one chosen before the rectangle exists is applied by
// LoadAds.
void MediationManager::SetRectanglePosition(ads::AdViewPosition position) {
  _rectanglePosition = position;
  if (_sdk && _state == State::Initialised) _sdk->UpdateMRecPosition(GetADUnitID(AdType::RECTANGLE), position);
}

}  // namespace zorbel
