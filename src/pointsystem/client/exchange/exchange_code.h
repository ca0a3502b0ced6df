/*
 * Describes what the gift code endpoint takes and returns, and binds the two into a sender and its
 * maker. The shared templates supply the common part, so this endpoint adds only its fields, its
 * URL and its type name.
 */
#pragma once
// api/exchange/code: every gift code the user obtained.
// Answer: a list of ExchangeCodeResult.
#include <string>
#include <string_view>
#include <vector>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::ExchangeCode {

// The body, keys in this order. Built only by SendExchangeCode.
struct ExchangeCodeRequest : Shared::IPSRequest {
  // The second item of each entry is the member that Drive assigns, so renaming one here means
  // changing it there too.
  QZ_PS_REQUEST_FIELDS(ExchangeCodeRequest, (int, app_id), (std::string, app_token), (std::string, client_token))
  std::string Url() const override { return std::string(Shared::ApiUrls::ExchangeCode); }
};

// One element of the answer's list; an answer may hold several.
struct ExchangeCodeResult {
  // A literal, so it does not follow when the struct or its namespace is renamed.
  static constexpr std::string_view kTypeName = "Qz::PointSystem::ExchangeCode::ExchangeCodeResult";
  // The date is held as text, and nothing here checks its format.
  QZ_PS_RESULT_FIELDS(ExchangeCodeResult, (int, user_id, UserId), (int, exchange_id, ExchangeId),
                      (std::string, exchange_name, ExchangeName), (std::string, exchange_code, ExchangeCode),
                      (std::string, exchange_date, ExchangeDate))
};

using SendExchangeCode = Shared::EndpointSender<ExchangeCodeRequest, std::vector<ExchangeCodeResult>>;
using ExchangeCodeMaker = Shared::EndpointMaker<SendExchangeCode>;

}  // namespace Qz::PointSystem::ExchangeCode
