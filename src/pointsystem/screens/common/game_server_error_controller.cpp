/*
 * Logs failure events, offers them to the claims, and starts a popup routine for those the claims
 * do not settle.
 */
#include "pointsystem/screens/common/game_server_error_controller.h"

#include "kit/log/log.h"

namespace zorbel::screens {

namespace shared = Qz::PointSystem::Shared;

// Takes the error by value, since the routine can outlast the event's reference.
template <class Error>
kit::Task<void> GameServerErrorController::HandleAndRelease(Error error) {
  kit::CancellationSource source;
  co_await Handle(std::move(error), source.Token());
  // Reached once the popup is done; it releases whatever still waits on this token.
  source.Cancel();
}

void GameServerErrorController::Handle(const shared::PSRequestError& error) {
  kit::log::Info("point screens: request failed (%d): %s", static_cast<int>(error.ErrorCode()),
                 kit::log::Excerpt(error.ErrorMessage()).c_str());
  if (_claims && _claims->Settle(error)) return;
  _routines.Start(HandleAndRelease(error));
}

void GameServerErrorController::Handle(const shared::PointSystemError& error) {
  kit::log::Info("point screens: point-service error %d", static_cast<int>(error.ErrorCode()));
  // A claim whose handler declines the refusal returns false and goes on to the popup.
  if (_claims && _claims->Settle(error)) return;
  _routines.Start(HandleAndRelease(error));
}

kit::Task<void> GameServerErrorController::Handle(shared::PSRequestError error, kit::CancellationToken token) {
  co_await _handle.Drive(std::move(error), std::move(token));
}

kit::Task<void> GameServerErrorController::Handle(shared::PointSystemError error, kit::CancellationToken token) {
  // The token is copied, not moved, because it is read again after the wait.
  co_await _handle.Drive(error, token);
  // Only a notice is ever closed (quitting never is).
  if (!token.IsCancelled() && _loading) _loading->End();
}

}  // namespace zorbel::screens
