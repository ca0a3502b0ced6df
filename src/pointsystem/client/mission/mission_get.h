#pragma once
// api/mission/get: the missions offered to the user, one record each.
// Answer: a list of MissionGetResult.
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

namespace Qz::PointSystem::MissionGet {

// The body, keys in this order. Built only by SendMissionGet.
struct MissionGetRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  std::string Url() const override { return std::string(Shared::ApiUrls::MissionGet); }
  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("app_id", &MissionGetRequest::app_id),
                                                      kit::JsonField("app_token", &MissionGetRequest::app_token),
                                                      kit::JsonField("client_token", &MissionGetRequest::client_token));
};

struct MissionGetResult {
  int mission_id = 0;
  std::string mission_name;
  int point = 0;
  std::string cycle_type;
  int cycle_max_completes = 0;
  std::string image_path;
  std::string remarks;
  std::string approval_period;
  std::string approval_method;
  std::string from_date;
  std::string to_date;

  int MissionId() const { return mission_id; }
  const std::string& MissionName() const { return mission_name; }
  int Point() const { return point; }
  const std::string& CycleType() const { return cycle_type; }
  int CycleMaxCompletes() const { return cycle_max_completes; }
  const std::string& ImagePath() const { return image_path; }
  const std::string& Remarks() const { return remarks; }
  const std::string& ApprovalPeriod() const { return approval_period; }
  const std::string& ApprovalMethod() const { return approval_method; }
  const std::string& FromDate() const { return from_date; }
  const std::string& ToDate() const { return to_date; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::MissionGet::MissionGetResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("mission_id", &MissionGetResult::mission_id),
      kit::JsonField("mission_name", &MissionGetResult::mission_name),
      kit::JsonField("point", &MissionGetResult::point), kit::JsonField("cycle_type", &MissionGetResult::cycle_type),
      kit::JsonField("cycle_max_completes", &MissionGetResult::cycle_max_completes),
      kit::JsonField("image_path", &MissionGetResult::image_path),
      kit::JsonField("remarks", &MissionGetResult::remarks),
      kit::JsonField("approval_period", &MissionGetResult::approval_period),
      kit::JsonField("approval_method", &MissionGetResult::approval_method),
      kit::JsonField("from_date", &MissionGetResult::from_date), kit::JsonField("to_date", &MissionGetResult::to_date));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("MissionId", &MissionGetResult::mission_id),
                      Shared::TextField("MissionName", &MissionGetResult::mission_name),
                      Shared::TextField("Point", &MissionGetResult::point),
                      Shared::TextField("CycleType", &MissionGetResult::cycle_type),
                      Shared::TextField("CycleMaxCompletes", &MissionGetResult::cycle_max_completes),
                      Shared::TextField("ImagePath", &MissionGetResult::image_path),
                      Shared::TextField("Remarks", &MissionGetResult::remarks),
                      Shared::TextField("ApprovalPeriod", &MissionGetResult::approval_period),
                      Shared::TextField("ApprovalMethod", &MissionGetResult::approval_method),
                      Shared::TextField("FromDate", &MissionGetResult::from_date),
                      Shared::TextField("ToDate", &MissionGetResult::to_date));
};

class SendMissionGet {
 public:
  using Result = std::vector<MissionGetResult>;
  using Gateway = Shared::IPSGenericGateway<MissionGetRequest, Result>;
  explicit SendMissionGet(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, Gateway::SuccessCallback successCallback,
                     Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class MissionGetMaker {
 public:
  explicit MissionGetMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendMissionGet> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::MissionGet
