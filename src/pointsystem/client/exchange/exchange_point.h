#pragma once
// api/exchange/point: spends points on an offer; the answer is a list even for one exchange.
// Answer: a list of ExchangePointResult.
#include <string>
#include <string_view>
#include <vector>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::ExchangePoint {

// The body, keys in this order. Built only by SendExchangePoint.
struct ExchangePointRequest : Shared::IPSRequest {
  QZ_PS_REQUEST_FIELDS(ExchangePointRequest, (int, app_id), (std::string, app_token), (std::string, client_token),
                       (int, exchange_info_id), (int, point))
  std::string Url() const override { return std::string(Shared::ApiUrls::ExchangePoint); }
};

struct ExchangePointResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::ExchangePoint::ExchangePointResult";
  QZ_PS_RESULT_FIELDS(ExchangePointResult, (int, user_id, UserId), (int, exchange_id, ExchangeId),
                      (std::string, exchange_name, ExchangeName), (int, exchange_info_id, ExchangeInfoId),
                      (int, point, Point), (std::string, status, Status), (std::string, comment, Comment),
                      (std::string, exchange_code, ExchangeCode), (std::string, exchange_date, ExchangeDate))
};

using SendExchangePoint = Shared::EndpointSender<ExchangePointRequest, std::vector<ExchangePointResult>>;
using ExchangePointMaker = Shared::EndpointMaker<SendExchangePoint>;

}  // namespace Qz::PointSystem::ExchangePoint
