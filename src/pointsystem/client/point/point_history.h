#pragma once
// api/point/history: mission attempts of the user; 0 and "" mean no filter.
// Answer: a list of PointHistoryResult.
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

namespace Qz::PointSystem::PointHistory {

// The body, keys in this order. Built only by SendPointHistory.
struct PointHistoryRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  int mission_id = 0;
  std::string option_data;
  std::string status;
  std::string Url() const override { return std::string(Shared::ApiUrls::PointHistory); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &PointHistoryRequest::app_id),
                      kit::JsonField("app_token", &PointHistoryRequest::app_token),
                      kit::JsonField("client_token", &PointHistoryRequest::client_token),
                      kit::JsonField("mission_id", &PointHistoryRequest::mission_id),
                      kit::JsonField("option_data", &PointHistoryRequest::option_data),
                      kit::JsonField("status", &PointHistoryRequest::status));
};

struct PointHistoryResult {
  int user_id = 0;
  int mission_id = 0;
  std::string mission_name;
  int point = 0;
  std::string option_data;
  std::string status;
  std::string comment;
  std::string action_date;
  std::string updated_date;

  int UserId() const { return user_id; }
  int MissionId() const { return mission_id; }
  const std::string& MissionName() const { return mission_name; }
  int Point() const { return point; }
  const std::string& OptionData() const { return option_data; }
  const std::string& Status() const { return status; }
  const std::string& Comment() const { return comment; }
  const std::string& ActionDate() const { return action_date; }
  const std::string& UpdatedDate() const { return updated_date; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::PointHistory::PointHistoryResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("user_id", &PointHistoryResult::user_id),
      kit::JsonField("mission_id", &PointHistoryResult::mission_id),
      kit::JsonField("mission_name", &PointHistoryResult::mission_name),
      kit::JsonField("point", &PointHistoryResult::point),
      kit::JsonField("option_data", &PointHistoryResult::option_data),
      kit::JsonField("status", &PointHistoryResult::status), kit::JsonField("comment", &PointHistoryResult::comment),
      kit::JsonField("action_date", &PointHistoryResult::action_date),
      kit::JsonField("updated_date", &PointHistoryResult::updated_date));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("UserId", &PointHistoryResult::user_id),
                      Shared::TextField("MissionId", &PointHistoryResult::mission_id),
                      Shared::TextField("MissionName", &PointHistoryResult::mission_name),
                      Shared::TextField("Point", &PointHistoryResult::point),
                      Shared::TextField("OptionData", &PointHistoryResult::option_data),
                      Shared::TextField("Status", &PointHistoryResult::status),
                      Shared::TextField("Comment", &PointHistoryResult::comment),
                      Shared::TextField("ActionDate", &PointHistoryResult::action_date),
                      Shared::TextField("UpdatedDate", &PointHistoryResult::updated_date));
};

class SendPointHistory {
 public:
  using Result = std::vector<PointHistoryResult>;
  using Gateway = Shared::IPSGenericGateway<PointHistoryRequest, Result>;
  explicit SendPointHistory(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, int missionId, std::string optionData,
                     std::string status, Gateway::SuccessCallback successCallback,
                     Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class PointHistoryMaker {
 public:
  explicit PointHistoryMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendPointHistory> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::PointHistory
