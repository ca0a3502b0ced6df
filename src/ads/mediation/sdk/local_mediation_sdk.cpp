#include "ads/mediation/sdk/local_mediation_sdk.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "kit/log/log.h"

namespace zorbel::ads {
namespace {

constexpr std::size_t kSdkKeyLength = 86;
constexpr double kFullscreenRevenue = 0.01;
constexpr double kViewRevenue = 0.001;

bool IsSdkKey(const std::string& key) {
  return key.size() == kSdkKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
         });
}

const char* Name(LocalMediationSdk::Fullscreen format) {
  return format == LocalMediationSdk::Fullscreen::Interstitial ? "interstitial" : "rewarded";
}

}  // namespace

LocalMediationSdk::LocalMediationSdk(LocalAdSettings settings, kit::Clock& clock)
    : _settings(std::move(settings)), _clock(clock) {}

void LocalMediationSdk::Post(double delay, std::function<void()> call) {
  _pending.push_back({_clock.RealTime() + delay, _ticks, std::move(call)});
}

void LocalMediationSdk::Tick() {
  ++_ticks;
  const double now = _clock.RealTime();
  if (_showing && _showing->format == Fullscreen::Rewarded && !_showing->rewardEarned &&
      now + kit::kTimeEpsilon >= _showing->shownAt + _settings.rewarded.countdown) {
    _showing->rewardEarned = true;
    if (_settings.rewarded.rewardWithheld) {
      kit::log::Info("ads: reward of %s withheld (ads settings)", _showing->adUnitId.c_str());
    } else {
      std::string id = _showing->adUnitId;
      Post(0, [this, id] {
        if (auto& cb = _rewardedCallbacks.onRewardReceived) cb(id, Info(id));
      });
    }
  }
  // Deliver in order what is due and was posted before this tick; calls may post more.
  for (;;) {
    auto due = std::find_if(_pending.begin(), _pending.end(),
                            [&](const Pending& p) { return p.postedAt < _ticks && p.due <= now + kit::kTimeEpsilon; });
    if (due == _pending.end()) break;
    auto call = std::move(due->call);
    _pending.erase(due);
    call();
  }
  Changed();
}

AdInfo LocalMediationSdk::Info(const std::string& adUnitId, double revenue) const {
  return AdInfo{adUnitId, kNetworkName, revenue};
}

// --- start-up ---

void LocalMediationSdk::SetSdkKey(const std::string& key) {
  if (!IsSdkKey(key)) kit::log::Warning("ads: the SDK key is not 86 letters, digits or '-'");
  _sdkKey = key;
}

void LocalMediationSdk::InitializeSdk() {
  if (_initializing || _initialized) return;
  _initializing = true;
  Post(_settings.initLatency, [this] {
    _initializing = false;
    _initialized = true;
    kit::log::Debug("ads: mediation initialised (local test network)");
    if (_onInitialized) _onInitialized();
    if (std::exchange(_debuggerAsked, false)) ShowMediationDebugger();
  });
}

void LocalMediationSdk::ShowMediationDebugger() {
  if (!_initialized) {
    _debuggerAsked = true;  // opens once the SDK is up
    return;
  }
  kit::log::Info("ads: debugger: initialised=%s user=%s", _initialized ? "yes" : "no", _userId.c_str());
  for (auto* units : {&_interstitials, &_rewardeds}) {
    for (const auto& [id, unit] : *units) {
      kit::log::Info("ads: debugger: %s %s loads=%d", id.c_str(),
                     unit.ready ? "ready" : (unit.loading ? "loading" : "empty"), unit.loads);
    }
  }
  for (const auto* view : {&_banner, &_mrec}) {
    if (*view) {
      kit::log::Info("ads: debugger: %s %s %s %s", (*view)->adUnitId.c_str(), AdViewPositionName((*view)->position),
                     (*view)->loaded ? "loaded" : "empty", (*view)->shown ? "shown" : "hidden");
    }
  }
}

// --- privacy ---

void LocalMediationSdk::SetDoNotSell(bool doNotSell) {
  _doNotSell = doNotSell;
  kit::log::Debug("ads: do-not-sell %s", doNotSell ? "on" : "off");
  Changed();
}

void LocalMediationSdk::SetHasUserConsent(bool hasUserConsent) {
  _hasUserConsent = hasUserConsent;
  kit::log::Debug("ads: user consent %s", hasUserConsent ? "given" : "not given");
  Changed();
}

void LocalMediationSdk::CountRequest(const char* what, const std::string& adUnitId) {
  ++_requests;
  if (!_doNotSell || !_hasUserConsent)
    kit::log::Warning("ads: %s %s asked for before the privacy flags were set", what, adUnitId.c_str());
}

// --- full-screen formats ---

const LocalFormatSettings& LocalMediationSdk::SettingsOf(Fullscreen format) const {
  return format == Fullscreen::Interstitial ? _settings.interstitial : _settings.rewarded;
}

FullscreenAdCallbacks& LocalMediationSdk::CallbacksOf(Fullscreen format) {
  return format == Fullscreen::Interstitial ? _interstitialCallbacks : _rewardedCallbacks;
}

std::map<std::string, LocalMediationSdk::Unit>& LocalMediationSdk::UnitsOf(Fullscreen format) {
  return format == Fullscreen::Interstitial ? _interstitials : _rewardeds;
}

void LocalMediationSdk::Load(Fullscreen format, const std::string& adUnitId) {
  if (!_initialized) {
    kit::log::Warning("ads: %s load of %s before initialisation", Name(format), adUnitId.c_str());
  }
  Unit& unit = UnitsOf(format)[adUnitId];
  if (unit.loading || unit.ready) return;
  CountRequest(Name(format), adUnitId);
  unit.loading = true;
  const LocalFormatSettings& s = SettingsOf(format);
  const bool fills = s.fill && unit.loads >= s.loadFailures;
  ++unit.loads;
  Post(s.latency, [this, format, adUnitId, fills] {
    Unit& u = UnitsOf(format)[adUnitId];
    u.loading = false;
    u.ready = fills;
    FullscreenAdCallbacks& cb = CallbacksOf(format);
    if (fills) {
      if (cb.onLoaded) cb.onLoaded(adUnitId, Info(adUnitId));
    } else if (cb.onLoadFailed) {
      cb.onLoadFailed(adUnitId, "no fill");
    }
  });
}

void LocalMediationSdk::Show(Fullscreen format, const std::string& adUnitId) {
  Unit& unit = UnitsOf(format)[adUnitId];
  std::string error;
  if (!unit.ready) {
    error = "no advert is ready";
  } else if (_showing) {
    error = "another advert is on screen";
  } else if (SettingsOf(format).displayFailure) {
    unit.ready = false;  // the advert is used up by the failed attempt
    error = "the advert could not be displayed";
  }
  if (!error.empty()) {
    kit::log::Info("ads: %s %s display failed: %s", Name(format), adUnitId.c_str(), error.c_str());
    Post(0, [this, format, adUnitId, error] {
      if (auto& cb = CallbacksOf(format).onDisplayFailed) cb(adUnitId, error, Info(adUnitId));
    });
    return;
  }
  unit.ready = false;
  _showing = Showing{format, adUnitId, _clock.RealTime()};
  Changed();
  Post(0, [this, format, adUnitId] {
    FullscreenAdCallbacks& cb = CallbacksOf(format);
    if (cb.onDisplayed) cb.onDisplayed(adUnitId, Info(adUnitId));
    if (cb.onRevenuePaid) cb.onRevenuePaid(adUnitId, Info(adUnitId, kFullscreenRevenue));
  });
}

void LocalMediationSdk::LoadInterstitial(const std::string& adUnitId) { Load(Fullscreen::Interstitial, adUnitId); }
void LocalMediationSdk::LoadRewardedAd(const std::string& adUnitId) { Load(Fullscreen::Rewarded, adUnitId); }
void LocalMediationSdk::ShowInterstitial(const std::string& adUnitId) { Show(Fullscreen::Interstitial, adUnitId); }
void LocalMediationSdk::ShowRewardedAd(const std::string& adUnitId) { Show(Fullscreen::Rewarded, adUnitId); }

bool LocalMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
  auto it = _interstitials.find(adUnitId);
  return it != _interstitials.end() && it->second.ready;
}

bool LocalMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
  auto it = _rewardeds.find(adUnitId);
  return it != _rewardeds.end() && it->second.ready;
}

std::optional<LocalMediationSdk::FullscreenState> LocalMediationSdk::FullscreenOnScreen() const {
  if (!_showing) return std::nullopt;
  const double countdown = SettingsOf(_showing->format).countdown;
  const double left = std::max(0.0, _showing->shownAt + countdown - _clock.RealTime());
  const bool rewarded = _showing->format == Fullscreen::Rewarded;
  return FullscreenState{_showing->format, _showing->adUnitId, left, rewarded || left <= kit::kTimeEpsilon,
                         _showing->rewardEarned};
}

void LocalMediationSdk::CloseFullscreen() {
  auto state = FullscreenOnScreen();
  if (!state || !state->closable) return;
  const Fullscreen format = _showing->format;
  const std::string id = _showing->adUnitId;
  _showing.reset();
  Changed();
  if (SettingsOf(format).missingClose) {
    kit::log::Info("ads: %s %s closed without a close callback (ads settings)", Name(format), id.c_str());
    return;
  }
  Post(0, [this, format, id] {
    if (auto& cb = CallbacksOf(format).onHidden) cb(id, Info(id));
  });
}

void LocalMediationSdk::ClickFullscreen() {
  if (!_showing) return;
  const Fullscreen format = _showing->format;
  const std::string id = _showing->adUnitId;
  Post(0, [this, format, id] {
    if (auto& cb = CallbacksOf(format).onClicked) cb(id, Info(id));
  });
}

// --- banner and rectangle ---

void LocalMediationSdk::CreateView(std::optional<ViewState>& view, const LocalFormatSettings& settings,
                                   ViewAdCallbacks& callbacks, const std::string& adUnitId, AdViewPosition position) {
  view = ViewState{adUnitId, position};
  CountRequest(&view == &_banner ? "banner" : "rectangle", adUnitId);
  if (!settings.fill) return;  // no fill: the view stays empty
  Post(settings.latency, [this, &view, &callbacks, adUnitId] {
    if (!view || view->adUnitId != adUnitId || view->loaded) return;
    view->loaded = true;
    if (callbacks.onLoaded) callbacks.onLoaded(adUnitId, Info(adUnitId));
    if (callbacks.onRevenuePaid) callbacks.onRevenuePaid(adUnitId, Info(adUnitId, kViewRevenue));
  });
}

LocalMediationSdk::ViewState* LocalMediationSdk::ViewFor(std::optional<ViewState>& view, const std::string& adUnitId,
                                                         const char* what) {
  if (!view || view->adUnitId != adUnitId) {
    kit::log::Warning("ads: no %s was created for %s", what, adUnitId.c_str());
    return nullptr;
  }
  return &*view;
}

void LocalMediationSdk::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
  CreateView(_banner, _settings.banner, _bannerCallbacks, adUnitId, position);
}

void LocalMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, kit::Color color) {
  if (ViewState* v = ViewFor(_banner, adUnitId, "banner")) v->background = color;
}

void LocalMediationSdk::ShowBanner(const std::string& adUnitId) {
  if (ViewState* v = ViewFor(_banner, adUnitId, "banner")) v->shown = true;
  Changed();
}

void LocalMediationSdk::HideBanner(const std::string& adUnitId) {
  if (ViewState* v = ViewFor(_banner, adUnitId, "banner")) v->shown = false;
  Changed();
}

void LocalMediationSdk::CreateMRec(const std::string& adUnitId, AdViewPosition position) {
  CreateView(_mrec, _settings.rectangle, _mrecCallbacks, adUnitId, position);
}

void LocalMediationSdk::ShowMRec(const std::string& adUnitId) {
  if (ViewState* v = ViewFor(_mrec, adUnitId, "rectangle")) v->shown = true;
  Changed();
}

void LocalMediationSdk::HideMRec(const std::string& adUnitId) {
  if (ViewState* v = ViewFor(_mrec, adUnitId, "rectangle")) v->shown = false;
  Changed();
}

void LocalMediationSdk::UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) {
  if (ViewState* v = ViewFor(_mrec, adUnitId, "rectangle")) v->position = position;
  Changed();
}

const LocalMediationSdk::ViewState* LocalMediationSdk::Banner() const { return _banner ? &*_banner : nullptr; }
const LocalMediationSdk::ViewState* LocalMediationSdk::Rectangle() const { return _mrec ? &*_mrec : nullptr; }

void LocalMediationSdk::ClickBanner() {
  if (!_banner || !_banner->loaded || !_banner->shown) return;
  std::string id = _banner->adUnitId;
  Post(0, [this, id] {
    if (_bannerCallbacks.onClicked) _bannerCallbacks.onClicked(id, Info(id));
  });
}

void LocalMediationSdk::ClickRectangle() {
  if (!_mrec || !_mrec->loaded || !_mrec->shown) return;
  std::string id = _mrec->adUnitId;
  Post(0, [this, id] {
    if (_mrecCallbacks.onClicked) _mrecCallbacks.onClicked(id, Info(id));
  });
}

}  // namespace zorbel::ads
