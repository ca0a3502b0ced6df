/*
 * Ties the records of the call that opens an attempt to the shared sender and maker templates: the
 * request type fixes the body and the URL, and the result type fixes what a successful answer is
 * read into.
 */
#pragma once
// api/mission/action: opens an attempt of a mission; option_data is the attempt's key.
// Answer: one MissionActionResult.
#include <string>
#include <string_view>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::MissionAction {

// The body, keys in this order. Built only by SendMissionAction.
struct MissionActionRequest : Shared::IPSRequest {
  // Drive assigns these fields by name, so a field added here is not filled until Drive takes a
  // value for it and assigns it.
  QZ_PS_REQUEST_FIELDS(MissionActionRequest, (int, app_id), (std::string, app_token), (std::string, client_token),
                       (int, mission_id), (std::string, option_data))
  std::string Url() const override { return std::string(Shared::ApiUrls::MissionAction); }
};

// Unlike the results of completing or failing a mission, this record has no code field, so the
// three are not interchangeable.
struct MissionActionResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::MissionAction::MissionActionResult";
  QZ_PS_RESULT_FIELDS(MissionActionResult, (int, user_id, UserId), (int, mission_id, MissionId),
                      (std::string, mission_name, MissionName), (int, point, Point),
                      (std::string, option_data, OptionData), (std::string, status, Status),
                      (std::string, comment, Comment), (std::string, action_time, ActionTime),
                      (std::string, complete_time, CompleteTime))
};

using SendMissionAction = Shared::EndpointSender<MissionActionRequest, MissionActionResult>;
using MissionActionMaker = Shared::EndpointMaker<SendMissionAction>;

}  // namespace Qz::PointSystem::MissionAction
