/*
 * Picks the wording for a point-service failure and waits on the popup that shows it. A request
 * error goes to the popup form that offers a retry. A point-system error is split by
 * EndsTheApplication: the quitting form shows the code's name or number, any other code becomes a
 * notice worded by RefusalText. Either way the caller resumes only once the popup's own task
 * completes.
 */
#include "pointsystem/screens/common/game_server_error_presenter.h"

namespace zorbel::screens {

namespace shared = Qz::PointSystem::Shared;

std::string GameServerErrorPresenter::PointSystemErrorText(shared::PointSystemErrorCode code) {
  std::string name;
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

bool GameServerErrorPresenter::EndsTheApplication(shared::PointSystemErrorCode code) {
  return code == shared::PointSystemErrorCode::RequestError || code == shared::PointSystemErrorCode::NotFoundData;
}

std::string GameServerErrorPresenter::RefusalText(shared::PointSystemErrorCode code) {
  // Compared as plain numbers. A code with no sentence of its own, say 50, falls to the default
  // text, which carries the number to the player.
  switch (static_cast<std::int32_t>(code)) {
    case 31:
      return "このミッションは今の期間の受け取り上限に達しています。";
    case 32:
      return "このミッションは現在受け取れません。";
    case 33:
      return "このミッションはすでに終了しています。";
    case 41:
      return "交換の内容が正しくないため、交換できませんでした。";
    default:
      return "ポイントサーバーで処理できませんでした（エラーコード " + std::to_string(static_cast<std::int32_t>(code)) +
             "）。";
  }
}

kit::Task<void> GameServerErrorPresenter::Visualize(shared::PSRequestError error, kit::CancellationToken token) {
  co_await _popup.Show(std::move(error), kRequestErrorMessage, std::move(token));
}

kit::Task<void> GameServerErrorPresenter::Visualize(shared::PointSystemError error, kit::CancellationToken token) {
  if (!EndsTheApplication(error.ErrorCode())) {
    // The token is moved here and again below, but co_return keeps the two moves on separate
    // paths.
    co_await _popup.ShowNotice(kRefusalTitle, RefusalText(error.ErrorCode()), std::move(token));
    co_return;
  }
  std::string text = PointSystemErrorText(error.ErrorCode());
  co_await _popup.Show(error, std::move(text), std::move(token));
}

}  // namespace zorbel::screens
