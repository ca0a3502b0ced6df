/*
 * Describes the call for expiring points. The sender alias names a single ExpiredDueDateResult, so
 * the answer is one amount with one date, not a list of amounts by date.
 */
#pragma once
// api/expired/duedate: points about to expire and when.
// Answer: one ExpiredDueDateResult.
#include <string>
#include <string_view>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::ExpiredDueDate {

// The body, keys in this order. Built only by SendExpiredDueDate.
struct ExpiredDueDateRequest : Shared::IPSRequest {
  QZ_PS_REQUEST_FIELDS(ExpiredDueDateRequest, (int, app_id), (std::string, app_token), (std::string, client_token))
  std::string Url() const override { return std::string(Shared::ApiUrls::ExpiredDueDate); }
};

struct ExpiredDueDateResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::ExpiredDueDate::ExpiredDueDateResult";
  // The date is text and is not parsed here; code that needs to count the days left must convert
  // it first.
  QZ_PS_RESULT_FIELDS(ExpiredDueDateResult, (int, user_id, UserId), (int, point, Point),
                      (std::string, expire_due_date, ExpireDueDate))
};

using SendExpiredDueDate = Shared::EndpointSender<ExpiredDueDateRequest, ExpiredDueDateResult>;
using ExpiredDueDateMaker = Shared::EndpointMaker<SendExpiredDueDate>;

}  // namespace Qz::PointSystem::ExpiredDueDate
