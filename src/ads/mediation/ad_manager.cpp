/*
 * Carries the game's advert requests to the mediation manager, treating each collaborator from
 * Configure as optional. A full-screen request either ends at once through its callbacks or fills
 * _active, which holds the close path and the subscriptions to the mediation streams. Those
 * streams and the deadline checked in Update meet in Finish, which empties _active before it runs
 * the close path, so one advert ends once. The popup interval is judged apart from this, from a
 * named timer and a threshold chosen by play day or review mode.
 */
#include "ads/mediation/ad_manager.h"

#include "kit/log/log.h"
#include "kit/prefs/player_prefs.h"
#include "kit/time/clock.h"
#include "shared/config/config_manager.h"

namespace zorbel {

void AdManager::Start() {
  ShowFooterBanner();
  // The banner follows the sheet, which is not read yet at the launch.
  if (ConfigManager* config = _services.settings)
    _sheetRead = config->OnSheetRead().Subscribe([this](const kit::Unit&) { ShowFooterBanner(); });
  // The timer service adds the timer only when it is missing, so a second start leaves a running
  // interval as it is.
  if (_services.timers) _services.timers->SetNewTimer(INSTE_TIME_KEY);
}

void AdManager::Update(float) {
  if (_active && kit::Clock::Main().RealTime() >= _active->deadline) {
    kit::log::Warning("ads: the full-screen advert never closed; the game goes on");
    Finish();
  }
}

void AdManager::OnDestroy() {
  Singleton::OnDestroy();
  _sheetRead.Dispose();
  // Tear-down drops a running advert without its close path, so the caller's close callback does
  // not run.
  _active.reset();
}

// --- banner and rectangle ---

void AdManager::ShowFooterBanner() {
  const ConfigManager* config = _services.settings;
  if (!_services.mediation) return;
  if (config && config->SheetRead() && config->GetShowBanner()) {
    _services.mediation->ShowBanner();
  } else {
    _services.mediation->HideBanner();
  }
}

void AdManager::HideFooterBanner() {
  if (_services.mediation) _services.mediation->HideBanner();
}

void AdManager::ShowRectangle() {
  // An unset country check counts as not being in Japan.
  if (_services.mediation && _services.isJapan && _services.isJapan()) _services.mediation->ShowRectangle();
}

void AdManager::HideRectangle() {
  if (_services.mediation) _services.mediation->HideRectangle();
}

void AdManager::RectangleAdjustCenter() {
  if (_services.mediation) _services.mediation->SetRectanglePosition(ads::AdViewPosition::Centered);
}

void AdManager::RectangleAdjustBottom() {
  if (_services.mediation) _services.mediation->SetRectanglePosition(ads::AdViewPosition::BottomCenter);
}

// --- full-screen adverts ---

void AdManager::ShowInterstitial(std::function<void()> closeCallback) {
  // The flag falls even when no advert can be shown; from this request on HasElapsedPopupTime
  // measures against PopupTime.
  _isFirstInterstitial = false;
  auto finish = [this, closeCallback = std::move(closeCallback)] {
    if (closeCallback) closeCallback();
    _onFinishedInterstitial.OnNext({});
    _onFinishedFullscreenAd.OnNext({});
  };
  MediationManager* m = _services.mediation;
  // A request that cannot be served, or that comes while another advert is active, finishes at
  // once, so the caller's flow goes on without an advert.
  if (_active || !m || !m->CanShowInterstitial()) {
    finish();
    return;
  }
  _active.emplace();
  _active->kind = Fullscreen::Interstitial;
  _active->close = std::move(finish);
  // Real time also runs while game time is paused: an advert shown at 100 s is ended by the first
  // Update at or after 160 s.
  _active->deadline = kit::Clock::Main().RealTime() + kFullscreenTimeoutSeconds;
  // Both subscriptions must exist before the show call, or an ending reported during that call
  // would be missed.
  _active->closed = m->ObservableFinishInterstitial().Subscribe([this](const kit::Unit&) { Finish(); });
  _active->failed = m->ObservableDisplayFailedInterstitial().Subscribe([this](const kit::Unit&) { Finish(); });
  m->ShowInterstitial();
  _onShowedFullscreenAd.OnNext({});
  _onShowedInterstitial.OnNext({});
}

void AdManager::ShowReward(std::function<void()> rewardCallback, std::function<void()> closeCallback) {
  MediationManager* m = _services.mediation;
  // Without a video only the close callback runs: no reward, no stream event and no pause.
  if (_active || !m || !m->CanShowVideo()) {
    if (closeCallback) closeCallback();
    return;
  }
  _active.emplace();
  _active->kind = Fullscreen::Rewarded;
  _active->deadline = kit::Clock::Main().RealTime() + kFullscreenTimeoutSeconds;
  // The reward does not end the advert; game time stays paused until the close, a failure or the
  // deadline leads to Finish.
  _active->reward =
      m->ObservableFinishVideo().Subscribe([this, rewardCallback = std::move(rewardCallback)](const kit::Unit&) {
        // The next reward only; the video's close ends it anyway.
        if (_active) _active->reward.Dispose();
        if (rewardCallback) rewardCallback();
      });
  _active->close = [this, closeCallback = std::move(closeCallback)] {
    if (closeCallback) closeCallback();
    _onFinishedFullscreenAd.OnNext({});
    if (_services.timers) _services.timers->Restart();
  };
  _active->closed = m->ObservableCloseVideo().Subscribe([this](const kit::Unit&) { Finish(); });
  _active->failed = m->ObservableDisplayFailedVideo().Subscribe([this](const kit::Unit&) { Finish(); });
  m->ShowVideo();
  _onShowedVideoReward.OnNext({});
  _onShowedFullscreenAd.OnNext({});
  if (_services.timers) _services.timers->Pause();
}

void AdManager::Finish() {
  if (!_active) return;
  // Taken out first: the close path may ask for the next advert.
  auto close = std::move(_active->close);
  _active.reset();
  if (close) close();
}

// --- the interval of ad-bearing popups ---

void AdManager::ResetTimer() {
  if (_services.timers) _services.timers->ResetTimer(INSTE_TIME_KEY);
}

// A missing play-day entry reads as 0 and gives day0; 1 gives day1, and any other value, such as
// 5, gives later.
int AdManager::ByPlayDay(int day0, int day1, int later) const {
  const int days = kit::PlayerPrefs::GetInt(kPlayDaysKey, 0);
  return days == 0 ? day0 : days == 1 ? day1 : later;
}

int AdManager::PopupTime() const {
  const ConfigManager* c = _services.settings;
  if (!c) return 0;
  return ByPlayDay(c->GetPopupTime_d0(), c->GetPopupTime_d1(), c->GetPopupTime());
}

int AdManager::FirstPopupTime() const {
  const ConfigManager* c = _services.settings;
  if (!c) return 0;
  return ByPlayDay(c->GetPopupFirstTime_d0(), c->GetPopupFirstTime_d1(), c->GetPopupFirstTime());
}

bool AdManager::HasElapsedPopupTime() {
  const ConfigManager* c = _services.settings;
  int threshold = _isFirstInterstitial ? FirstPopupTime() : PopupTime();
  // Review mode replaces the play-day threshold, for the first interstitial as well as later ones.
  if (c && c->GetReviewMode()) threshold = c->GetReviewAdTime();
  const float elapsed = _services.timers ? _services.timers->GetTime(INSTE_TIME_KEY) : 0.0f;
  const bool result = elapsed + kit::kTimeEpsilon >= static_cast<float>(threshold);
  kit::log::Debug("チェックタイム：%d  結果：%s", threshold, result ? "True" : "False");
  return result;
}

}  // namespace zorbel
