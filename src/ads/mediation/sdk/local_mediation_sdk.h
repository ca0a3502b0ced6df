#pragma once
// The mediation SDK of this build: no ad network behind it, test creatives
// instead, and a behaviour set by LocalAdSettings so that every path of the
// advertising code (no fill, failing loads, display failures, a close that
// never comes, a reward that never comes) can be run. Callbacks are queued
// and delivered by Tick, once per frame, never on the frame that caused them
// and never before their latency (real time) has passed.
//
// It draws nothing itself: LocalAdOverlay shows its state and sends the
// player's taps back (CloseFullscreen, Click*).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/sdk/i_mediation_sdk.h"
#include "ads/mediation/sdk/local_ad_settings.h"
#include "kit/time/clock.h"

namespace zorbel::ads {

class LocalMediationSdk : public IMediationSdk {
 public:
  static constexpr const char* kNetworkName = "LocalTestNetwork";

  enum class Fullscreen { Interstitial, Rewarded };

  // A full-screen advert on screen.
  struct FullscreenState {
    Fullscreen format;
    std::string adUnitId;
    double secondsLeft;  // of the countdown
    bool closable;       // the close control is there
    bool rewardEarned;   // the countdown of a rewarded video ran out
  };
  // A banner or rectangle.
  struct ViewState {
    std::string adUnitId;
    AdViewPosition position = AdViewPosition::BottomCenter;
    kit::Color background{0, 0, 0, 0};
    bool loaded = false;
    bool shown = false;  // asked to be on screen (drawn once loaded)
  };

  explicit LocalMediationSdk(LocalAdSettings settings = {}, kit::Clock& clock = kit::Clock::Main());

  // Delivers the callbacks that are due and runs the countdown. Once per frame.
  void Tick();

  // --- what the overlay shows, and the player's taps ---
  std::optional<FullscreenState> FullscreenOnScreen() const;
  void CloseFullscreen();
  void ClickFullscreen();
  const ViewState* Banner() const;
  const ViewState* Rectangle() const;
  void ClickBanner();
  void ClickRectangle();
  const LocalAdSettings& Settings() const { return _settings; }
  // Called whenever what is on screen may have changed (the overlay redraws).
  void SetOnChanged(std::function<void()> onChanged) { _onChanged = std::move(onChanged); }

  // IMediationSdk
  void SetSdkKey(const std::string& key) override;
  void SetUserId(const std::string& userId) override { _userId = userId; }
  void SetInitializedCallback(std::function<void()> callback) override { _onInitialized = std::move(callback); }
  void InitializeSdk() override;
  bool IsInitialized() const override { return _initialized; }
  void ShowMediationDebugger() override;
  void SetDoNotSell(bool doNotSell) override;
  void SetHasUserConsent(bool hasUserConsent) override;

  // The privacy flags as the SDK holds them (none before they are set), and
  // whether its adverts may be personalised: consent given, selling allowed.
  std::optional<bool> DoNotSell() const { return _doNotSell; }
  std::optional<bool> HasUserConsent() const { return _hasUserConsent; }
  bool Personalised() const { return _hasUserConsent == true && _doNotSell == false; }
  // Advert requests so far (full-screen loads, banner and rectangle creations).
  int Requests() const { return _requests; }

  void SetInterstitialCallbacks(FullscreenAdCallbacks callbacks) override {
    _interstitialCallbacks = std::move(callbacks);
  }
  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId) override;

  void SetRewardedCallbacks(FullscreenAdCallbacks callbacks) override { _rewardedCallbacks = std::move(callbacks); }
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId) override;

  void SetBannerCallbacks(ViewAdCallbacks callbacks) override { _bannerCallbacks = std::move(callbacks); }
  void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, kit::Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  void SetMRecCallbacks(ViewAdCallbacks callbacks) override { _mrecCallbacks = std::move(callbacks); }
  void CreateMRec(const std::string& adUnitId, AdViewPosition position) override;
  void ShowMRec(const std::string& adUnitId) override;
  void HideMRec(const std::string& adUnitId) override;
  void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) override;

 private:
  // One full-screen ad unit.
  struct Unit {
    bool loading = false;
    bool ready = false;
    int loads = 0;  // loads started, for the failures in a row
  };
  struct Pending {
    double due;              // real time
    std::uint64_t postedAt;  // tick count when queued
    std::function<void()> call;
  };
  struct Showing {
    Fullscreen format;
    std::string adUnitId;
    double shownAt;
    bool rewardEarned = false;
  };

  void Post(double delay, std::function<void()> call);
  void Changed() {
    if (_onChanged) _onChanged();
  }
  AdInfo Info(const std::string& adUnitId, double revenue = 0) const;
  void Load(Fullscreen format, const std::string& adUnitId);
  void Show(Fullscreen format, const std::string& adUnitId);
  const LocalFormatSettings& SettingsOf(Fullscreen format) const;
  FullscreenAdCallbacks& CallbacksOf(Fullscreen format);
  std::map<std::string, Unit>& UnitsOf(Fullscreen format);
  void CreateView(std::optional<ViewState>& view, const LocalFormatSettings& settings, ViewAdCallbacks& callbacks,
                  const std::string& adUnitId, AdViewPosition position);
  ViewState* ViewFor(std::optional<ViewState>& view, const std::string& adUnitId, const char* what);
  void CountRequest(const char* what, const std::string& adUnitId);

  LocalAdSettings _settings;
  kit::Clock& _clock;
  std::uint64_t _ticks = 0;
  std::vector<Pending> _pending;
  std::function<void()> _onChanged;

  std::string _sdkKey;
  std::string _userId;
  std::function<void()> _onInitialized;
  bool _initializing = false;
  bool _initialized = false;
  bool _debuggerAsked = false;
  std::optional<bool> _doNotSell;
  std::optional<bool> _hasUserConsent;
  int _requests = 0;

  FullscreenAdCallbacks _interstitialCallbacks;
  FullscreenAdCallbacks _rewardedCallbacks;
  ViewAdCallbacks _bannerCallbacks;
  ViewAdCallbacks _mrecCallbacks;
  std::map<std::string, Unit> _interstitials;
  std::map<std::string, Unit> _rewardeds;
  std::optional<Showing> _showing;
  std::optional<ViewState> _banner;
  std::optional<ViewState> _mrec;
};

}  // namespace zorbel::ads
