/*
 * Describes the exchange that lists the missions on offer. The request identifies only the app and
 * the user, and the sender alias wraps the result in a vector, so the record below describes a
 * single mission.
 */
#pragma once
// api/mission/get: the missions offered to the user, one record each.
// Answer: a list of MissionGetResult.
#include <string>
#include <string_view>
#include <vector>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::MissionGet {

// The body, keys in this order. Built only by SendMissionGet.
struct MissionGetRequest : Shared::IPSRequest {
  // There is no mission id to filter by: a caller that wants one mission has to pick it out of the
  // list by mission_id.
  QZ_PS_REQUEST_FIELDS(MissionGetRequest, (int, app_id), (std::string, app_token), (std::string, client_token))
  std::string Url() const override { return std::string(Shared::ApiUrls::MissionGet); }
};

struct MissionGetResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::MissionGet::MissionGetResult";
  // The dates, cycle type and approval fields are kept as plain strings; nothing here parses or
  // checks them, so code that compares dates must convert them itself.
  QZ_PS_RESULT_FIELDS(MissionGetResult, (int, mission_id, MissionId), (std::string, mission_name, MissionName),
                      (int, point, Point), (std::string, cycle_type, CycleType),
                      (int, cycle_max_completes, CycleMaxCompletes), (std::string, image_path, ImagePath),
                      (std::string, remarks, Remarks), (std::string, approval_period, ApprovalPeriod),
                      (std::string, approval_method, ApprovalMethod), (std::string, from_date, FromDate),
                      (std::string, to_date, ToDate))
};

using SendMissionGet = Shared::EndpointSender<MissionGetRequest, std::vector<MissionGetResult>>;
using MissionGetMaker = Shared::EndpointMaker<SendMissionGet>;

}  // namespace Qz::PointSystem::MissionGet
