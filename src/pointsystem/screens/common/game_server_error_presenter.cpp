/*
 * Picks the text for a failure and awaits the popup with it. A failed request gets a fixed
 * message; a point-service error gets a text built from its code.
 */
#include "pointsystem/screens/common/game_server_error_presenter.h"

namespace zorbel::screens {

namespace shared = Qz::PointSystem::Shared;

std::string GameServerErrorPresenter::PointSystemErrorText(shared::PointSystemErrorCode code) {
  std::string name;
  // Only these two codes have a name here; a new one needs its own case, or it is shown as digits.
  switch (code) {
    case shared::PointSystemErrorCode::RequestError:
      name = "RequestError";
      break;
    case shared::PointSystemErrorCode::NotFoundData:
      name = "NotFoundData";
      break;
    default:
      name = std::to_string(static_cast<std::int32_t>(code));
  }
  return name + " : " + kPointSystemErrorMessage;
}

kit::Task<void> GameServerErrorPresenter::Visualize(shared::PSRequestError error, kit::CancellationToken token) {
  co_await _popup.Show(std::move(error), kRequestErrorMessage, std::move(token));
}

kit::Task<void> GameServerErrorPresenter::Visualize(shared::PointSystemError error, kit::CancellationToken token) {
  std::string text = PointSystemErrorText(error.ErrorCode());
  co_await _popup.Show(error, std::move(text), std::move(token));
}

}  // namespace zorbel::screens
