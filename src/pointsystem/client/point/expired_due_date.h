#pragma once
// api/expired/duedate: points about to expire and when.
// Answer: one ExpiredDueDateResult.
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

namespace Qz::PointSystem::ExpiredDueDate {

// The body, keys in this order. Built only by SendExpiredDueDate.
struct ExpiredDueDateRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  std::string Url() const override { return std::string(Shared::ApiUrls::ExpiredDueDate); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &ExpiredDueDateRequest::app_id),
                      kit::JsonField("app_token", &ExpiredDueDateRequest::app_token),
                      kit::JsonField("client_token", &ExpiredDueDateRequest::client_token));
};

struct ExpiredDueDateResult {
  int user_id = 0;
  int point = 0;
  std::string expire_due_date;

  int UserId() const { return user_id; }
  int Point() const { return point; }
  const std::string& ExpireDueDate() const { return expire_due_date; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::ExpiredDueDate::ExpiredDueDateResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("user_id", &ExpiredDueDateResult::user_id), kit::JsonField("point", &ExpiredDueDateResult::point),
      kit::JsonField("expire_due_date", &ExpiredDueDateResult::expire_due_date));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("UserId", &ExpiredDueDateResult::user_id),
                      Shared::TextField("Point", &ExpiredDueDateResult::point),
                      Shared::TextField("ExpireDueDate", &ExpiredDueDateResult::expire_due_date));
};

class SendExpiredDueDate {
 public:
  using Result = ExpiredDueDateResult;
  using Gateway = Shared::IPSGenericGateway<ExpiredDueDateRequest, Result>;
  explicit SendExpiredDueDate(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, Gateway::SuccessCallback successCallback,
                     Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class ExpiredDueDateMaker {
 public:
  explicit ExpiredDueDateMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendExpiredDueDate> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::ExpiredDueDate
