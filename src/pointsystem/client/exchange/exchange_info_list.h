/*
 * Ties the offer list request to an answer made of many records. The request holds just the common
 * values, with no filter or paging field, and the vector in the sender's type makes the success
 * callback receive the whole list at once.
 */
#pragma once
// api/exchange_info/list: every exchange offer.
// Answer: a list of ExchangeInfoListResult.
#include <string>
#include <string_view>
#include <vector>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::ExchangeInfoList {

// The body, keys in this order. Built only by SendExchangeInfoList.
struct ExchangeInfoListRequest : Shared::IPSRequest {
  // Drive assigns these members by name, so a renamed field must be changed there too.
  QZ_PS_REQUEST_FIELDS(ExchangeInfoListRequest, (int, app_id), (std::string, app_token), (std::string, client_token))
  std::string Url() const override { return std::string(Shared::ApiUrls::ExchangeInfoList); }
};

// One element of the answer; its exchange_info_id is of the kind that the detail and point
// requests take.
struct ExchangeInfoListResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::ExchangeInfoList::ExchangeInfoListResult";
  QZ_PS_RESULT_FIELDS(ExchangeInfoListResult, (int, user_id, UserId), (int, exchange_info_id, ExchangeInfoId),
                      (std::string, exchange_info_name, ExchangeInfoName), (int, gift_face_value, GiftFaceValue),
                      (std::string, comment, Comment), (int, exchange_enable, ExchangeEnable))
};

using SendExchangeInfoList = Shared::EndpointSender<ExchangeInfoListRequest, std::vector<ExchangeInfoListResult>>;
using ExchangeInfoListMaker = Shared::EndpointMaker<SendExchangeInfoList>;

}  // namespace Qz::PointSystem::ExchangeInfoList
