#pragma once
// api/exchange/history: past exchanges of the user.
// Answer: a list of ExchangeHistoryResult.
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

namespace Qz::PointSystem::ExchangeHistory {

// The body, keys in this order. Built only by SendExchangeHistory.
struct ExchangeHistoryRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  std::string Url() const override { return std::string(Shared::ApiUrls::ExchangeHistory); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &ExchangeHistoryRequest::app_id),
                      kit::JsonField("app_token", &ExchangeHistoryRequest::app_token),
                      kit::JsonField("client_token", &ExchangeHistoryRequest::client_token));
};

struct ExchangeHistoryResult {
  int user_id = 0;
  int id = 0;
  std::string exchange_name;
  int point = 0;
  std::string status;
  std::string comment;
  std::string exchange_date;

  int UserId() const { return user_id; }
  int Id() const { return id; }
  const std::string& ExchangeName() const { return exchange_name; }
  int Point() const { return point; }
  const std::string& Status() const { return status; }
  const std::string& Comment() const { return comment; }
  const std::string& ExchangeDate() const { return exchange_date; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::ExchangeHistory::ExchangeHistoryResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("user_id", &ExchangeHistoryResult::user_id), kit::JsonField("id", &ExchangeHistoryResult::id),
      kit::JsonField("exchange_name", &ExchangeHistoryResult::exchange_name),
      kit::JsonField("point", &ExchangeHistoryResult::point), kit::JsonField("status", &ExchangeHistoryResult::status),
      kit::JsonField("comment", &ExchangeHistoryResult::comment),
      kit::JsonField("exchange_date", &ExchangeHistoryResult::exchange_date));
  static constexpr auto kTextFields = std::make_tuple(
      Shared::TextField("UserId", &ExchangeHistoryResult::user_id), Shared::TextField("Id", &ExchangeHistoryResult::id),
      Shared::TextField("ExchangeName", &ExchangeHistoryResult::exchange_name),
      Shared::TextField("Point", &ExchangeHistoryResult::point),
      Shared::TextField("Status", &ExchangeHistoryResult::status),
      Shared::TextField("Comment", &ExchangeHistoryResult::comment),
      Shared::TextField("ExchangeDate", &ExchangeHistoryResult::exchange_date));
};

class SendExchangeHistory {
 public:
  using Result = std::vector<ExchangeHistoryResult>;
  using Gateway = Shared::IPSGenericGateway<ExchangeHistoryRequest, Result>;
  explicit SendExchangeHistory(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, Gateway::SuccessCallback successCallback,
                     Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class ExchangeHistoryMaker {
 public:
  explicit ExchangeHistoryMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendExchangeHistory> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::ExchangeHistory
