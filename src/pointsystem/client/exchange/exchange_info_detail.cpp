/*
 * Fetches the details of one exchange offer. Make joins the client to a gateway with one
 * translator for the request and one for the answer, and Drive fills the request and awaits that
 * gateway, which receives the three callbacks for success, request errors and point system errors.
 */
#include "pointsystem/client/exchange/exchange_info_detail.h"

#include <utility>

namespace Qz::PointSystem::ExchangeInfoDetail {

kit::Routine SendExchangeInfoDetail::Drive(int appId, std::string appToken, std::string clientToken, int exchangeInfoId,
                                           Gateway::SuccessCallback successCallback,
                                           Shared::RequestErrorCallback reqErrorCallback,
                                           Shared::PointSystemErrorCallback psErrorCallback) const {
  // The copy lives in the coroutine frame, so the gateway lasts until Send ends even if Initialize
  // replaces this sender in the meantime.
  auto gateway = _gateway;
  ExchangeInfoDetailRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  request.exchange_info_id = exchangeInfoId;
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendExchangeInfoDetail> ExchangeInfoDetailMaker::Make() const {
  return std::make_shared<SendExchangeInfoDetail>(
      std::make_shared<Shared::PSGenericGateway<ExchangeInfoDetailRequest, SendExchangeInfoDetail::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<ExchangeInfoDetailRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendExchangeInfoDetail::Result>>()));
}

}  // namespace Qz::PointSystem::ExchangeInfoDetail
