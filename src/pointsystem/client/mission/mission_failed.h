/*
 * Describes the exchange that rejects an attempt. The request names the attempt and the result
 * reports its record; the aliases at the end bind both to the shared sender and maker templates.
 */
#pragma once
// api/mission/failed: closes an attempt with rejection.
// Answer: one MissionFailedResult.
#include <string>
#include <string_view>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::MissionFailed {

// The body, keys in this order. Built only by SendMissionFailed.
struct MissionFailedRequest : Shared::IPSRequest {
  // The fields match those of the completing request, so the URL alone tells the server whether to
  // approve or reject.
  QZ_PS_REQUEST_FIELDS(MissionFailedRequest, (int, app_id), (std::string, app_token), (std::string, client_token),
                       (int, mission_id), (std::string, option_data))
  std::string Url() const override { return std::string(Shared::ApiUrls::MissionFailed); }
};

// It lists the same fields in the same order as the completing result but stays a separate type,
// so a callback for one cannot be mistaken for the other. A field added to one is not added to the
// other.
struct MissionFailedResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::MissionFailed::MissionFailedResult";
  QZ_PS_RESULT_FIELDS(MissionFailedResult, (int, user_id, UserId), (int, mission_id, MissionId),
                      (std::string, mission_name, MissionName), (int, point, Point), (std::string, code, Code),
                      (std::string, option_data, OptionData), (std::string, status, Status),
                      (std::string, comment, Comment), (std::string, action_time, ActionTime),
                      (std::string, complete_time, CompleteTime))
};

using SendMissionFailed = Shared::EndpointSender<MissionFailedRequest, MissionFailedResult>;
using MissionFailedMaker = Shared::EndpointMaker<SendMissionFailed>;

}  // namespace Qz::PointSystem::MissionFailed
