#pragma once
// The "Load" scene's controller: the start-up between the launch and the
// game. At start it begins the wait for remote configuration and looks at the
// point system's start-up; when the wait ends it requests the settings sheet
// and then the mission sheet. When both the mission sheet has answered and
// the point system has finished its start-up, the update check runs: a
// required update stops here with its popup, otherwise "Main" loads 0.3 s
// later.
//
// Start-up that cannot finish ends on an error screen instead of a frozen
// one: at once when the mission sheet fails or the point service reports an
// error during start-up, and after kStartUpTimeoutSeconds of real time when
// it is still pending. The screen's retry starts everything again.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "kit/routine/cancellation.h"
#include "kit/routine/scheduler.h"
#include "kit/scene/component.h"
#include "kit/stream/subject.h"
#include "kit/stream/subscription.h"

namespace zorbel {

class LoadScene : public kit::Component {
 public:
  static constexpr float kMainLoadDelaySeconds = 0.3f;
  // Real seconds; longer than a slow start-up (registration, the mission
  // list and one action per key, each a loopback or mobile round trip),
  // shorter than a player's patience with a spinner.
  static constexpr float kStartUpTimeoutSeconds = 20.0f;

  static constexpr const char* kMissionSheetFailedText = "ミッション情報を取得できませんでした。";
  static constexpr const char* kPointServiceFailedText = "ポイントサーバーと通信できませんでした。";
  static constexpr const char* kTimeoutText = "ポイント情報の読み込みが時間内に終わりませんでした。";
  static constexpr const char* kNoPointSystemText = "ポイントシステムを準備できませんでした。";

  enum class Status { Loading, UpdateRequired, LoadingMain, Failed };

  // What the controller drives; the scene's composition root fills it from
  // the run's services, tests with fakes. Every callback given to these runs
  // at most once, on the main thread, possibly before the call returns.
  struct Services {
    // Starts the remote-configuration wait; `ended` runs when it has ended
    // (loaded or timed out).
    std::function<void(std::function<void()> ended)> waitRemoteConfig;
    // The settings sheet; `done` runs on success and on failure alike.
    std::function<void(std::function<void()> done)> requestSettingsSheet;
    // The mission sheet named by the settings; `done(true)` on success.
    std::function<void(std::function<void(bool ok)> done)> requestMissionSheet;
    // Analytics: the sheet's test name as event and A/B test name.
    std::function<void()> reportTestName;
    // The point system's start-up: complete now?, completion, and the error
    // texts of the point service. Null observables: the point system is
    // missing (its start-up never completes).
    std::function<bool()> hasCompleteInit;
    const kit::Observable<kit::Unit>* onCompleteInit = nullptr;
    const kit::Observable<std::string>* onRequestError = nullptr;
    const kit::Observable<std::string>* onPointSystemError = nullptr;
    // Shows the update popup when an update is required; true then.
    std::function<bool()> showUpdatePopupWithCheck;
    std::function<void()> loadMain;
    // Starts the whole start-up again (a new point system, this scene anew).
    std::function<void()> restart;
    // The machine's clock. When set, the time-out also waits for that much
    // wall-clock time: a headless run on the virtual clock may step frames
    // far faster than the network answers.
    std::function<std::chrono::steady_clock::time_point()> wallClock;
  };

  explicit LoadScene(Services services);

  void Start() override;
  void OnDestroy() override;

  Status GetStatus() const { return _status; }
  static const char* StatusName(Status status);
  // Why start-up failed (Japanese, shown to the player); "" otherwise.
  const std::string& ErrorText() const { return _errorText; }
  const kit::Observable<std::string>& ObservableFailed() const { return _failed; }

  // The error screen's retry.
  void Retry();

  bool HasCompleteMissionData() const { return _hasCompleteMissionData; }
  bool HasCompleteSheetData() const { return _hasCompleteSheetData; }

 private:
  void WatchPointSystem();
  void OnRemoteConfigEnded();
  void OnMissionSheet(bool ok);
  void SetCompleteMissionData();
  void TryNextStep();
  void Fail(std::string reason);
  kit::Routine LoadMainLater();
  kit::Routine TimeOut();
  Services _services;
  bool _hasCompleteMissionData = false;
  bool _hasCompleteSheetData = false;
  Status _status = Status::Loading;
  std::string _errorText;
  kit::Subject<std::string> _failed;
  kit::SubscriptionBag _subscriptions;
  kit::RoutineHandle _timeout;
  // Callbacks of downloads and waits do nothing once this controller is gone.
  kit::ScopedCancellation _lifetime;
};

}  // namespace zorbel
