/*
 * Awaits one history request built from the app id and both tokens, passing the caller's callbacks
 * through to the gateway. Make creates a new sender, gateway and pair of translators on each call,
 * around the client the maker holds.
 */
#include "pointsystem/client/exchange/exchange_history.h"

#include <utility>

namespace Qz::PointSystem::ExchangeHistory {

kit::Routine SendExchangeHistory::Drive(int appId, std::string appToken, std::string clientToken,
                                        Gateway::SuccessCallback successCallback,
                                        Shared::RequestErrorCallback reqErrorCallback,
                                        Shared::PointSystemErrorCallback psErrorCallback) const {
  // Held in the coroutine's frame because the sender may be gone before the await finishes; the
  // frame itself keeps only a pointer to the sender.
  auto gateway = _gateway;
  ExchangeHistoryRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendExchangeHistory> ExchangeHistoryMaker::Make() const {
  return std::make_shared<SendExchangeHistory>(
      std::make_shared<Shared::PSGenericGateway<ExchangeHistoryRequest, SendExchangeHistory::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<ExchangeHistoryRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendExchangeHistory::Result>>()));
}

}  // namespace Qz::PointSystem::ExchangeHistory
