/*
 * Fetches the list of exchange offers for the app and user named by the three common values. Make
 * builds the gateway around the shared client, and Drive fills one request and leaves the outcome
 * to the gateway and its callbacks.
 */
#include "pointsystem/client/exchange/exchange_info_list.h"

#include <utility>

namespace Qz::PointSystem::ExchangeInfoList {

// The strings and callbacks are taken by value because the coroutine can outlive the call that
// started it; references could dangle after a suspension.
kit::Routine SendExchangeInfoList::Drive(int appId, std::string appToken, std::string clientToken,
                                         Gateway::SuccessCallback successCallback,
                                         Shared::RequestErrorCallback reqErrorCallback,
                                         Shared::PointSystemErrorCallback psErrorCallback) const {
  auto gateway = _gateway;
  ExchangeInfoListRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendExchangeInfoList> ExchangeInfoListMaker::Make() const {
  return std::make_shared<SendExchangeInfoList>(
      std::make_shared<Shared::PSGenericGateway<ExchangeInfoListRequest, SendExchangeInfoList::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<ExchangeInfoListRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendExchangeInfoList::Result>>()));
}

}  // namespace Qz::PointSystem::ExchangeInfoList
