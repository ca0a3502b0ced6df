/*
 * Binds the request body and the answer record of a single offer's detail call into one sender
 * type and one maker type. Drive fills the members that the request's field list names, and the
 * success callback receives one answer record.
 */
#pragma once
// api/exchange_info/detail: one exchange offer; exchange_enable is 1 when it can be taken now.
// Answer: one ExchangeInfoDetailResult.
#include <string>
#include <string_view>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::ExchangeInfoDetail {

// The body, keys in this order. Built only by SendExchangeInfoDetail.
struct ExchangeInfoDetailRequest : Shared::IPSRequest {
  // A field added here also needs a parameter and an assignment in Drive, and a matching value in
  // the facade's call to Start.
  QZ_PS_REQUEST_FIELDS(ExchangeInfoDetailRequest, (int, app_id), (std::string, app_token), (std::string, client_token),
                       (int, exchange_info_id))
  std::string Url() const override { return std::string(Shared::ApiUrls::ExchangeInfoDetail); }
};

// Has the same fields as ExchangeInfoListResult but is a separate type, so a change to one does
// not reach the other.
struct ExchangeInfoDetailResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::ExchangeInfoDetail::ExchangeInfoDetailResult";
  QZ_PS_RESULT_FIELDS(ExchangeInfoDetailResult, (int, user_id, UserId), (int, exchange_info_id, ExchangeInfoId),
                      (std::string, exchange_info_name, ExchangeInfoName), (int, gift_face_value, GiftFaceValue),
                      (std::string, comment, Comment), (int, exchange_enable, ExchangeEnable))
};

using SendExchangeInfoDetail = Shared::EndpointSender<ExchangeInfoDetailRequest, ExchangeInfoDetailResult>;
using ExchangeInfoDetailMaker = Shared::EndpointMaker<SendExchangeInfoDetail>;

}  // namespace Qz::PointSystem::ExchangeInfoDetail
