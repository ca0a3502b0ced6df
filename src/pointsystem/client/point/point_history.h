/*
 * Describes the mission history query. Three filter fields follow the app and token fields, and
 * the answer is a list with one record per attempt, so the same mission_id can occur in several
 * records.
 */
#pragma once
// api/point/history: mission attempts of the user; 0 and "" mean no filter.
// Answer: a list of PointHistoryResult.
#include <string>
#include <string_view>
#include <vector>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::PointHistory {

// The body, keys in this order. Built only by SendPointHistory.
struct PointHistoryRequest : Shared::IPSRequest {
  // mission_id, option_data and status come back under the same names in PointHistoryResult, which
  // lets a caller compare a record with the filter that was sent.
  QZ_PS_REQUEST_FIELDS(PointHistoryRequest, (int, app_id), (std::string, app_token), (std::string, client_token),
                       (int, mission_id), (std::string, option_data), (std::string, status))
  std::string Url() const override { return std::string(Shared::ApiUrls::PointHistory); }
};

struct PointHistoryResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::PointHistory::PointHistoryResult";
  // status is free text in both directions; no enum here limits it, so code that branches on it
  // needs a case for unknown values.
  QZ_PS_RESULT_FIELDS(PointHistoryResult, (int, user_id, UserId), (int, mission_id, MissionId),
                      (std::string, mission_name, MissionName), (int, point, Point),
                      (std::string, option_data, OptionData), (std::string, status, Status),
                      (std::string, comment, Comment), (std::string, action_date, ActionDate),
                      (std::string, updated_date, UpdatedDate))
};

using SendPointHistory = Shared::EndpointSender<PointHistoryRequest, std::vector<PointHistoryResult>>;
using PointHistoryMaker = Shared::EndpointMaker<SendPointHistory>;

}  // namespace Qz::PointSystem::PointHistory
