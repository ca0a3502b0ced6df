#pragma once
// api/mission/action: opens an attempt of a mission; option_data is the attempt's key.
// Answer: one MissionActionResult.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/json/json_record.h"
#include "kit/routine/task.h"
#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/ps_generic_gateway.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/result_text.h"
#include "pointsystem/client/shared/server_client.h"

namespace Qz::PointSystem::MissionAction {

// The body, keys in this order. Built only by SendMissionAction.
struct MissionActionRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  int mission_id = 0;
  std::string option_data;
  std::string Url() const override { return std::string(Shared::ApiUrls::MissionAction); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &MissionActionRequest::app_id),
                      kit::JsonField("app_token", &MissionActionRequest::app_token),
                      kit::JsonField("client_token", &MissionActionRequest::client_token),
                      kit::JsonField("mission_id", &MissionActionRequest::mission_id),
                      kit::JsonField("option_data", &MissionActionRequest::option_data));
};

struct MissionActionResult {
  int user_id = 0;
  int mission_id = 0;
  std::string mission_name;
  int point = 0;
  std::string option_data;
  std::string status;
  std::string comment;
  std::string action_time;
  std::string complete_time;

  int UserId() const { return user_id; }
  int MissionId() const { return mission_id; }
  const std::string& MissionName() const { return mission_name; }
  int Point() const { return point; }
  const std::string& OptionData() const { return option_data; }
  const std::string& Status() const { return status; }
  const std::string& Comment() const { return comment; }
  const std::string& ActionTime() const { return action_time; }
  const std::string& CompleteTime() const { return complete_time; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::MissionAction::MissionActionResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("user_id", &MissionActionResult::user_id),
      kit::JsonField("mission_id", &MissionActionResult::mission_id),
      kit::JsonField("mission_name", &MissionActionResult::mission_name),
      kit::JsonField("point", &MissionActionResult::point),
      kit::JsonField("option_data", &MissionActionResult::option_data),
      kit::JsonField("status", &MissionActionResult::status), kit::JsonField("comment", &MissionActionResult::comment),
      kit::JsonField("action_time", &MissionActionResult::action_time),
      kit::JsonField("complete_time", &MissionActionResult::complete_time));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("UserId", &MissionActionResult::user_id),
                      Shared::TextField("MissionId", &MissionActionResult::mission_id),
                      Shared::TextField("MissionName", &MissionActionResult::mission_name),
                      Shared::TextField("Point", &MissionActionResult::point),
                      Shared::TextField("OptionData", &MissionActionResult::option_data),
                      Shared::TextField("Status", &MissionActionResult::status),
                      Shared::TextField("Comment", &MissionActionResult::comment),
                      Shared::TextField("ActionTime", &MissionActionResult::action_time),
                      Shared::TextField("CompleteTime", &MissionActionResult::complete_time));
};

class SendMissionAction {
 public:
  using Result = MissionActionResult;
  using Gateway = Shared::IPSGenericGateway<MissionActionRequest, Result>;
  explicit SendMissionAction(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, int missionId, std::string optionData,
                     Gateway::SuccessCallback successCallback, Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class MissionActionMaker {
 public:
  explicit MissionActionMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendMissionAction> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::MissionAction
