/*
 * Fills a request with the app id and both tokens and awaits the gateway, handing it the three
 * callbacks. Make assembles a sender with its gateway and the two translators, one for the request
 * and one for the result, around the maker's client.
 */
#include "pointsystem/client/exchange/exchange_code.h"

#include <utility>

namespace Qz::PointSystem::ExchangeCode {

kit::Routine SendExchangeCode::Drive(int appId, std::string appToken, std::string clientToken,
                                     Gateway::SuccessCallback successCallback,
                                     Shared::RequestErrorCallback reqErrorCallback,
                                     Shared::PointSystemErrorCallback psErrorCallback) const {
  // The local copy lives in the coroutine's frame, so the gateway outlasts the wait even if this
  // sender is destroyed meanwhile.
  auto gateway = _gateway;
  ExchangeCodeRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendExchangeCode> ExchangeCodeMaker::Make() const {
  return std::make_shared<SendExchangeCode>(
      std::make_shared<Shared::PSGenericGateway<ExchangeCodeRequest, SendExchangeCode::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<ExchangeCodeRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendExchangeCode::Result>>()));
}

}  // namespace Qz::PointSystem::ExchangeCode
