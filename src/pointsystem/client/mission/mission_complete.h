/*
 * Describes the exchange that approves an attempt: one request record and one result record,
 * joined by the aliases at the end so that the shared sender and maker templates supply the rest.
 */
#pragma once
// api/mission/complete: closes an attempt with approval: its points are credited.
// Answer: one MissionCompleteResult.
#include <string>
#include <string_view>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::MissionComplete {

// The body, keys in this order. Built only by SendMissionComplete.
struct MissionCompleteRequest : Shared::IPSRequest {
  // These are the same five fields as in the request that opens an attempt; mission_id and
  // option_data together say which attempt is meant.
  QZ_PS_REQUEST_FIELDS(MissionCompleteRequest, (int, app_id), (std::string, app_token), (std::string, client_token),
                       (int, mission_id), (std::string, option_data))
  std::string Url() const override { return std::string(Shared::ApiUrls::MissionComplete); }
};

struct MissionCompleteResult {
  // The name is spelled out by hand, so renaming the struct or its namespace does not change it;
  // keep them in step.
  static constexpr std::string_view kTypeName = "Qz::PointSystem::MissionComplete::MissionCompleteResult";
  // Compared with the result of opening an attempt, code is added between point and option_data.
  QZ_PS_RESULT_FIELDS(MissionCompleteResult, (int, user_id, UserId), (int, mission_id, MissionId),
                      (std::string, mission_name, MissionName), (int, point, Point), (std::string, code, Code),
                      (std::string, option_data, OptionData), (std::string, status, Status),
                      (std::string, comment, Comment), (std::string, action_time, ActionTime),
                      (std::string, complete_time, CompleteTime))
};

using SendMissionComplete = Shared::EndpointSender<MissionCompleteRequest, MissionCompleteResult>;
using MissionCompleteMaker = Shared::EndpointMaker<SendMissionComplete>;

}  // namespace Qz::PointSystem::MissionComplete
