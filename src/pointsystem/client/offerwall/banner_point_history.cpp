/*
 * Sends the request for the user's banner point history, which needs no arguments beyond the app
 * id and the two tokens, and builds the sender for it.
 */
#include "pointsystem/client/offerwall/banner_point_history.h"

#include <utility>

namespace Qz::PointSystem::BannerPointHistory {

// The strings and callbacks are taken by value, so the coroutine owns them and the caller's
// originals need not outlive the call.
kit::Routine SendBannerPointHistory::Drive(int appId, std::string appToken, std::string clientToken,
                                           Gateway::SuccessCallback successCallback,
                                           Shared::RequestErrorCallback reqErrorCallback,
                                           Shared::PointSystemErrorCallback psErrorCallback) const {
  auto gateway = _gateway;
  BannerPointHistoryRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

// Senders from separate calls share no gateway or translator, just the client that the maker
// holds.
std::shared_ptr<SendBannerPointHistory> BannerPointHistoryMaker::Make() const {
  return std::make_shared<SendBannerPointHistory>(
      std::make_shared<Shared::PSGenericGateway<BannerPointHistoryRequest, SendBannerPointHistory::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<BannerPointHistoryRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendBannerPointHistory::Result>>()));
}

}  // namespace Qz::PointSystem::BannerPointHistory
