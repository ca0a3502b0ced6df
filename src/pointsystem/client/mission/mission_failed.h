#pragma once
// api/mission/failed: closes an attempt with rejection.
// Answer: one MissionFailedResult.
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

namespace Qz::PointSystem::MissionFailed {

// The body, keys in this order. Built only by SendMissionFailed.
struct MissionFailedRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  int mission_id = 0;
  std::string option_data;
  std::string Url() const override { return std::string(Shared::ApiUrls::MissionFailed); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &MissionFailedRequest::app_id),
                      kit::JsonField("app_token", &MissionFailedRequest::app_token),
                      kit::JsonField("client_token", &MissionFailedRequest::client_token),
                      kit::JsonField("mission_id", &MissionFailedRequest::mission_id),
                      kit::JsonField("option_data", &MissionFailedRequest::option_data));
};

struct MissionFailedResult {
  int user_id = 0;
  int mission_id = 0;
  std::string mission_name;
  int point = 0;
  std::string code;
  std::string option_data;
  std::string status;
  std::string comment;
  std::string action_time;
  std::string complete_time;

  int UserId() const { return user_id; }
  int MissionId() const { return mission_id; }
  const std::string& MissionName() const { return mission_name; }
  int Point() const { return point; }
  const std::string& Code() const { return code; }
  const std::string& OptionData() const { return option_data; }
  const std::string& Status() const { return status; }
  const std::string& Comment() const { return comment; }
  const std::string& ActionTime() const { return action_time; }
  const std::string& CompleteTime() const { return complete_time; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::MissionFailed::MissionFailedResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("user_id", &MissionFailedResult::user_id),
      kit::JsonField("mission_id", &MissionFailedResult::mission_id),
      kit::JsonField("mission_name", &MissionFailedResult::mission_name),
      kit::JsonField("point", &MissionFailedResult::point), kit::JsonField("code", &MissionFailedResult::code),
      kit::JsonField("option_data", &MissionFailedResult::option_data),
      kit::JsonField("status", &MissionFailedResult::status), kit::JsonField("comment", &MissionFailedResult::comment),
      kit::JsonField("action_time", &MissionFailedResult::action_time),
      kit::JsonField("complete_time", &MissionFailedResult::complete_time));
  static constexpr auto kTextFields = std::make_tuple(
      Shared::TextField("UserId", &MissionFailedResult::user_id),
      Shared::TextField("MissionId", &MissionFailedResult::mission_id),
      Shared::TextField("MissionName", &MissionFailedResult::mission_name),
      Shared::TextField("Point", &MissionFailedResult::point), Shared::TextField("Code", &MissionFailedResult::code),
      Shared::TextField("OptionData", &MissionFailedResult::option_data),
      Shared::TextField("Status", &MissionFailedResult::status),
      Shared::TextField("Comment", &MissionFailedResult::comment),
      Shared::TextField("ActionTime", &MissionFailedResult::action_time),
      Shared::TextField("CompleteTime", &MissionFailedResult::complete_time));
};

class SendMissionFailed {
 public:
  using Result = MissionFailedResult;
  using Gateway = Shared::IPSGenericGateway<MissionFailedRequest, Result>;
  explicit SendMissionFailed(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, int missionId, std::string optionData,
                     Gateway::SuccessCallback successCallback, Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class MissionFailedMaker {
 public:
  explicit MissionFailedMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendMissionFailed> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::MissionFailed
