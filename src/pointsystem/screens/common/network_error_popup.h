#pragma once
// The one popup for point-service failures. A request error offers a retry
// that sends the recorded request again; a point-system error can only end
// the application (a tap on the background).
#include <functional>
#include <optional>
#include <string>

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
};

class NetworkErrorPopup : public PopupBase, public INetworkErrorPopup {
 public:
  struct Parts {
    kit::Button* retryButton = nullptr;
    kit::Button* backbroundButton = nullptr;
    kit::UiText* messageText = nullptr;
    kit::GameObject* quitHint = nullptr;  // shown while only quitting is left; may be null
  };
  using Quit = std::function<void()>;
  NetworkErrorPopup(Parts parts, Qz::PointSystem::IQzPointSystem& pointSystem, Quit quit)
      : _parts(parts), _pointSystem(pointSystem), _quit(std::move(quit)) {}

  void Initialize() override;
  using PopupBase::Show;
  kit::Task<void> Show(Qz::PointSystem::Shared::PSRequestError error, std::string errorMessage,
                       kit::CancellationToken token) override;
  kit::Task<void> Show(Qz::PointSystem::Shared::PointSystemError error, std::string errorMessage,
                       kit::CancellationToken token) override;
  void Hide() override;

  bool IsWaiting() const { return _isWaiting; }
  bool HasRecordedError() const { return _currentRequestError.has_value(); }
  // "hidden", "retry" or "quit", for the automation channel.
  std::string StateName() const;

 private:
  void OnRetry();
  void Present(const std::string& message);
  kit::Task<void> Wait(kit::CancellationToken token);

  Parts _parts;
  Qz::PointSystem::IQzPointSystem& _pointSystem;
  Quit _quit;
  std::optional<Qz::PointSystem::Shared::PSRequestError> _currentRequestError;
  bool _isWaiting = false;
  bool _showsPointSystemError = false;
  kit::SubscriptionBag _subscriptions;
};

}  // namespace zorbel::screens
