/*
 * Joins two independent waits, the mission sheet and the point system, by one flag each; whichever
 * ends last gets through TryNextStep. The status leaves Loading a single time, and both
 * TryNextStep and Fail return early after that, so a late answer cannot undo an outcome. Entries
 * of the services may be empty: a missing step is skipped, or counts as a failure where start-up
 * cannot do without it.
 */
#include "app/scenes/load_scene.h"
#include "kit/log/log.h"

#include <cstdio>

#include "kit/routine/awaitables.h"
#include "kit/scene/game_object.h"

namespace zorbel {

LoadScene::LoadScene(Services services) : _services(std::move(services)) {}

const char* LoadScene::StatusName(Status status) {
  switch (status) {
    case Status::Loading:
      return "loading";
    case Status::UpdateRequired:
      return "update_required";
    case Status::LoadingMain:
      return "loading_main";
    case Status::Failed:
      return "failed";
  }
  return "loading";
}

// The time-out starts first because the calls below can reach Fail or TryNextStep before this
// returns, and both stop it.
void LoadScene::Start() {
  // The engine runs every scene at 60 frames a second; nothing to set here.
  _timeout = StartRoutine(TimeOut());
  // The callback may run before waitRemoteConfig returns (a wait that has
  // already ended), so the point system is looked at first.
  WatchPointSystem();
  if (_services.waitRemoteConfig) {
    _services.waitRemoteConfig(_lifetime.Guard([this] { OnRemoteConfigEnded(); }));
  } else {
    OnRemoteConfigEnded();
  }
}

void LoadScene::OnDestroy() {
  _subscriptions.Clear();
  _lifetime.Cancel();
}

// Errors are subscribed to before completion is examined. Without a completion stream start-up
// fails at once, though the sheet requests still run afterwards.
void LoadScene::WatchPointSystem() {
  if (!_services.onCompleteInit) {
    Fail(kNoPointSystemText);
    return;
  }
  // Later errors belong to the game's own popups. A request error's text is
  // the transport's (English, for developers): it goes to the log only.
  if (_services.onRequestError) {
    _subscriptions += _services.onRequestError->Subscribe([this](const std::string& text) {
      if (_hasCompleteMissionData) return;
      kit::log::Error("Load: point service request failed: %s", kit::log::Excerpt(text).c_str());
      Fail(kPointServiceFailedText);
    });
  }
  if (_services.onPointSystemError) {
    _subscriptions += _services.onPointSystemError->Subscribe([this](const std::string& text) {
      if (_hasCompleteMissionData) return;
      Fail(std::string(kPointServiceFailedText) + "\n" + text);
    });
  }
  // Start-up may already be complete, so the present state is checked before waiting for the
  // event.
  if (_services.hasCompleteInit && _services.hasCompleteInit()) {
    SetCompleteMissionData();
    return;
  }
  _subscriptions += _services.onCompleteInit->Subscribe([this](const kit::Unit&) { SetCompleteMissionData(); });
}

// The mission sheet waits for the settings sheet, which names it. The test name is reported right
// after the mission request is issued, without waiting for its answer.
void LoadScene::OnRemoteConfigEnded() {
  auto requestMissionSheet = _lifetime.Guard([this] {
    if (_services.requestMissionSheet) {
      _services.requestMissionSheet(_lifetime.Guard([this](bool ok) { OnMissionSheet(ok); }));
    } else {
      OnMissionSheet(false);
    }
    if (_services.reportTestName) _services.reportTestName();
  });
  if (_services.requestSettingsSheet) {
    _services.requestSettingsSheet(requestMissionSheet);
  } else {
    requestMissionSheet();
  }
}

void LoadScene::OnMissionSheet(bool ok) {
  // Means that the sheet has answered, not that it succeeded: it is set on failure too.
  _hasCompleteSheetData = true;
  // Without the sheet the point system never completes its start-up.
  if (!ok) {
    Fail(kMissionSheetFailedText);
    return;
  }
  TryNextStep();
}

void LoadScene::SetCompleteMissionData() {
  if (_hasCompleteMissionData) return;
  _hasCompleteMissionData = true;
  TryNextStep();
}

// If the sheet answers after 2 s and the point system after 5 s, the first call returns at the
// missing flag and the second goes on. Without an update check, no update is assumed.
void LoadScene::TryNextStep() {
  if (!_hasCompleteMissionData || !_hasCompleteSheetData || _status != Status::Loading) return;
  _timeout.Stop();
  if (_services.showUpdatePopupWithCheck && _services.showUpdatePopupWithCheck()) {
    _status = Status::UpdateRequired;
    return;
  }
  _status = Status::LoadingMain;
  StartRoutine(LoadMainLater());
}

kit::Routine LoadScene::LoadMainLater() {
  co_await kit::WaitRealSeconds(kMainLoadDelaySeconds);
  if (_services.loadMain) _services.loadMain();
}

// Both clocks must reach the limit. If a virtual clock runs through its 20 s in 1 s of wall time,
// the second wait holds for about 19 s more.
kit::Routine LoadScene::TimeOut() {
  const auto wallStart = _services.wallClock ? _services.wallClock() : std::chrono::steady_clock::time_point{};
  co_await kit::WaitRealSeconds(kStartUpTimeoutSeconds);
  if (_services.wallClock) {
    const auto limit = std::chrono::duration<double>(kStartUpTimeoutSeconds);
    co_await kit::WaitUntil([this, wallStart, limit] { return _services.wallClock() - wallStart >= limit; });
  }
  Fail(kTimeoutText);
}

// The first reason wins; later ones are dropped. The text is logged before it is moved away, and
// stored before listeners are told, so ErrorText already agrees with what they receive.
void LoadScene::Fail(std::string reason) {
  if (_status != Status::Loading) return;
  _status = Status::Failed;
  _timeout.Stop();
  kit::log::Error("Load: start-up failed: %s", kit::log::Excerpt(reason, 400).c_str());
  _errorText = std::move(reason);
  _failed.OnNext(_errorText);
}

// Acts on a failed start-up alone. The status stays Failed here, so a fresh start depends on the
// restart callback.
void LoadScene::Retry() {
  if (_status != Status::Failed) return;
  if (_services.restart) _services.restart();
}

}  // namespace zorbel
