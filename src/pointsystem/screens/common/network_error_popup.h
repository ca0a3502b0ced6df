#pragma once
// The one popup for point-service failures. A request error offers a retry
// that sends every request recorded since the popup opened again; a
// point-system error that leaves the service unusable can only end the
// application (a tap on the background); a refusal the player can act on is
// a notice that the close button takes away.
//
// While it offers a retry or a notice, the popup leaves the screens' title
// band free, so "戻る" can always be tapped; leaving the screen (Release)
// takes such a popup away with its recorded requests.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/routine/cancellation.h"
#include "kit/routine/task.h"
#include "kit/stream/subscription.h"
#include "pointsystem/client/facade/i_qz_point_system.h"
#include "pointsystem/client/shared/point_system_error.h"
#include "pointsystem/client/shared/ps_request_error.h"
#include "pointsystem/screens/common/popup_base.h"

namespace kit {
class Button;
class UiText;
}  // namespace kit

namespace zorbel::screens {

class INetworkErrorPopup {
 public:
  virtual ~INetworkErrorPopup() = default;
  // Each completes when the popup stops waiting (or the token is cancelled).
  virtual kit::Task<void> Show(Qz::PointSystem::Shared::PSRequestError error, std::string errorMessage,
                               kit::CancellationToken token) = 0;
  virtual kit::Task<void> Show(Qz::PointSystem::Shared::PointSystemError error, std::string errorMessage,
                               kit::CancellationToken token) = 0;
  // Waits until no retry or quit is shown, then shows `message` under
  // `title` with the close button; completes when it is closed.
  virtual kit::Task<void> ShowNotice(std::string title, std::string message, kit::CancellationToken token) = 0;
};

class NetworkErrorPopup : public PopupBase, public INetworkErrorPopup {
 public:
  struct Parts {
    kit::Button* retryButton = nullptr;
    kit::Button* backbroundButton = nullptr;
    kit::UiText* messageText = nullptr;
    kit::GameObject* quitHint = nullptr;  // shown while only quitting is left; may be null
    kit::Button* closeButton = nullptr;   // of a notice; may be null
    kit::UiText* title = nullptr;         // may be null
    float freeTop = 0;                    // the band left free while a retry or a notice shows
  };
  static constexpr const char* kErrorTitle = "通信エラー";
  using Quit = std::function<void()>;
  NetworkErrorPopup(Parts parts, Qz::PointSystem::IQzPointSystem& pointSystem, Quit quit)
      : _parts(parts), _pointSystem(pointSystem), _quit(std::move(quit)) {}

  void Initialize() override;
  using PopupBase::Show;
  kit::Task<void> Show(Qz::PointSystem::Shared::PSRequestError error, std::string errorMessage,
                       kit::CancellationToken token) override;
  kit::Task<void> Show(Qz::PointSystem::Shared::PointSystemError error, std::string errorMessage,
                       kit::CancellationToken token) override;
  kit::Task<void> ShowNotice(std::string title, std::string message, kit::CancellationToken token) override;
  void Hide() override;
  // The screen is being left: a retry or a notice goes, and the requests
  // recorded for the retry are forgotten (their screen waits for them no
  // more). Quitting stays.
  void Release();

  bool IsWaiting() const { return _isWaiting; }
  bool HasRecordedError() const { return _currentRequestError.has_value(); }
  // The requests a retry sends again, oldest first.
  std::size_t RecordedRequests() const { return _failedRequests.size(); }
  // "hidden", "retry", "notice" or "quit", for the automation channel.
  std::string StateName() const;

 private:
  enum class State { Hidden, Retry, Notice, Quit };
  void OnRetry();
  void OnClose();
  void Present(State state, const std::string& title, const std::string& message);
  kit::Task<void> Wait(kit::CancellationToken token);

  Parts _parts;
  Qz::PointSystem::IQzPointSystem& _pointSystem;
  Quit _quit;
  std::optional<Qz::PointSystem::Shared::PSRequestError> _currentRequestError;
  std::vector<Qz::PointSystem::Shared::PSServerRequestPtr> _failedRequests;
  bool _isWaiting = false;
  State _state = State::Hidden;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
