#pragma once
// Turns the client's failure events into the error popup. The fire-and-forget
// forms run on `routines` (the root's), each with a cancellation source of
// its own that is cancelled when the popup lets it go.
#include "kit/routine/scheduler.h"
#include "pointsystem/client/facade/i_qz_point_system_error_trigger.h"
#include "pointsystem/screens/common/claimed_requests.h"
#include "pointsystem/screens/common/handle_game_server_error.h"
#include "pointsystem/screens/common/show_loading.h"

namespace zorbel::screens {

class IGameServerErrorController {
 public:
  virtual ~IGameServerErrorController() = default;
  virtual void Handle(const Qz::PointSystem::Shared::PSRequestError& error) = 0;
  virtual void Handle(const Qz::PointSystem::Shared::PointSystemError& error) = 0;
};

class GameServerErrorController : public IGameServerErrorController {
 public:
  GameServerErrorController(const Qz::PointSystem::IQzPointSystemErrorTrigger& trigger,
                            IHandleGameServerErrorInputPort& handle, kit::Scheduler& routines)
      : _trigger(trigger), _handle(handle), _routines(routines) {}

  // Failures of claimed requests go to their senders, not to the popup.
  void SetClaims(ClaimedRequests* claims) { _claims = claims; }
  // Ended when a refusal's notice is closed: the request that was refused
  // will not be answered, and the screen goes on.
  void SetLoading(IShowLoadingInputPort* loading) { _loading = loading; }

  void Handle(const Qz::PointSystem::Shared::PSRequestError& error) override;
  void Handle(const Qz::PointSystem::Shared::PointSystemError& error) override;
  kit::Task<void> Handle(Qz::PointSystem::Shared::PSRequestError error, kit::CancellationToken token);
  kit::Task<void> Handle(Qz::PointSystem::Shared::PointSystemError error, kit::CancellationToken token);

  const Qz::PointSystem::IQzPointSystemErrorTrigger& Trigger() const { return _trigger; }

 private:
  template <class Error>
  kit::Task<void> HandleAndRelease(Error error);

  const Qz::PointSystem::IQzPointSystemErrorTrigger& _trigger;
  IHandleGameServerErrorInputPort& _handle;
  kit::Scheduler& _routines;
  ClaimedRequests* _claims = nullptr;
  IShowLoadingInputPort* _loading = nullptr;
};

}  // namespace zorbel::screens
