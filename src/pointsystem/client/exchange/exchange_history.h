/*
 * Ties the history endpoint's request fields and answer record to the shared sender and maker
 * templates. The request carries only the app id and two tokens, with no page or date range, so a
 * caller cannot narrow the list through it.
 */
#pragma once
// api/exchange/history: past exchanges of the user.
// Answer: a list of ExchangeHistoryResult.
#include <string>
#include <string_view>
#include <vector>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::ExchangeHistory {

// The body, keys in this order. Built only by SendExchangeHistory.
struct ExchangeHistoryRequest : Shared::IPSRequest {
  // Drive sets these members by name, and the order of the entries is the order of the keys in the
  // body.
  QZ_PS_REQUEST_FIELDS(ExchangeHistoryRequest, (int, app_id), (std::string, app_token), (std::string, client_token))
  std::string Url() const override { return std::string(Shared::ApiUrls::ExchangeHistory); }
};

// One past exchange; the sender's result is a vector of these.
struct ExchangeHistoryResult {
  // Spelled out by hand, so a rename of the struct has to be repeated here.
  static constexpr std::string_view kTypeName = "Qz::PointSystem::ExchangeHistory::ExchangeHistoryResult";
  // Status is plain text rather than an enum, so code that branches on it must compare strings.
  QZ_PS_RESULT_FIELDS(ExchangeHistoryResult, (int, user_id, UserId), (int, id, Id),
                      (std::string, exchange_name, ExchangeName), (int, point, Point), (std::string, status, Status),
                      (std::string, comment, Comment), (std::string, exchange_date, ExchangeDate))
};

using SendExchangeHistory = Shared::EndpointSender<ExchangeHistoryRequest, std::vector<ExchangeHistoryResult>>;
using ExchangeHistoryMaker = Shared::EndpointMaker<SendExchangeHistory>;

}  // namespace Qz::PointSystem::ExchangeHistory
