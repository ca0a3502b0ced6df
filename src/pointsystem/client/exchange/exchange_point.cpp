/*
 * Spends points on an exchange offer. Drive adds the offer id and the amount to the common values
 * and awaits the gateway that Make built from the shared client and two translators.
 */
#include "pointsystem/client/exchange/exchange_point.h"

#include <utility>

namespace Qz::PointSystem::ExchangePoint {

kit::Routine SendExchangePoint::Drive(int appId, std::string appToken, std::string clientToken, int exchangeInfoId,
                                      int point, Gateway::SuccessCallback successCallback,
                                      Shared::RequestErrorCallback reqErrorCallback,
                                      Shared::PointSystemErrorCallback psErrorCallback) const {
  auto gateway = _gateway;
  ExchangePointRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  request.exchange_info_id = exchangeInfoId;
  // The amount goes out as given, with no range check here. It follows exchangeInfoId in the
  // parameter list and both are int, so swapped arguments would still compile.
  request.point = point;
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendExchangePoint> ExchangePointMaker::Make() const {
  return std::make_shared<SendExchangePoint>(
      std::make_shared<Shared::PSGenericGateway<ExchangePointRequest, SendExchangePoint::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<ExchangePointRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendExchangePoint::Result>>()));
}

}  // namespace Qz::PointSystem::ExchangePoint
