#pragma once
// api/mission/complete: closes an attempt with approval: its points are credited.
// Answer: one MissionCompleteResult.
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

namespace Qz::PointSystem::MissionComplete {

// The body, keys in this order. Built only by SendMissionComplete.
struct MissionCompleteRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  int mission_id = 0;
  std::string option_data;
  std::string Url() const override { return std::string(Shared::ApiUrls::MissionComplete); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &MissionCompleteRequest::app_id),
                      kit::JsonField("app_token", &MissionCompleteRequest::app_token),
                      kit::JsonField("client_token", &MissionCompleteRequest::client_token),
                      kit::JsonField("mission_id", &MissionCompleteRequest::mission_id),
                      kit::JsonField("option_data", &MissionCompleteRequest::option_data));
};

struct MissionCompleteResult {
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

  static constexpr std::string_view kTypeName = "Qz::PointSystem::MissionComplete::MissionCompleteResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("user_id", &MissionCompleteResult::user_id),
      kit::JsonField("mission_id", &MissionCompleteResult::mission_id),
      kit::JsonField("mission_name", &MissionCompleteResult::mission_name),
      kit::JsonField("point", &MissionCompleteResult::point), kit::JsonField("code", &MissionCompleteResult::code),
      kit::JsonField("option_data", &MissionCompleteResult::option_data),
      kit::JsonField("status", &MissionCompleteResult::status),
      kit::JsonField("comment", &MissionCompleteResult::comment),
      kit::JsonField("action_time", &MissionCompleteResult::action_time),
      kit::JsonField("complete_time", &MissionCompleteResult::complete_time));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("UserId", &MissionCompleteResult::user_id),
                      Shared::TextField("MissionId", &MissionCompleteResult::mission_id),
                      Shared::TextField("MissionName", &MissionCompleteResult::mission_name),
                      Shared::TextField("Point", &MissionCompleteResult::point),
                      Shared::TextField("Code", &MissionCompleteResult::code),
                      Shared::TextField("OptionData", &MissionCompleteResult::option_data),
                      Shared::TextField("Status", &MissionCompleteResult::status),
                      Shared::TextField("Comment", &MissionCompleteResult::comment),
                      Shared::TextField("ActionTime", &MissionCompleteResult::action_time),
                      Shared::TextField("CompleteTime", &MissionCompleteResult::complete_time));
};

class SendMissionComplete {
 public:
  using Result = MissionCompleteResult;
  using Gateway = Shared::IPSGenericGateway<MissionCompleteRequest, Result>;
  explicit SendMissionComplete(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, int missionId, std::string optionData,
                     Gateway::SuccessCallback successCallback, Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class MissionCompleteMaker {
 public:
  explicit MissionCompleteMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendMissionComplete> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::MissionComplete
