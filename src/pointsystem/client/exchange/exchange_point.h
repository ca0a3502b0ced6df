#pragma once
// api/exchange/point: spends points on an offer; the answer is a list even for one exchange.
// Answer: a list of ExchangePointResult.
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

namespace Qz::PointSystem::ExchangePoint {

// The body, keys in this order. Built only by SendExchangePoint.
struct ExchangePointRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  int exchange_info_id = 0;
  int point = 0;
  std::string Url() const override { return std::string(Shared::ApiUrls::ExchangePoint); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &ExchangePointRequest::app_id),
                      kit::JsonField("app_token", &ExchangePointRequest::app_token),
                      kit::JsonField("client_token", &ExchangePointRequest::client_token),
                      kit::JsonField("exchange_info_id", &ExchangePointRequest::exchange_info_id),
                      kit::JsonField("point", &ExchangePointRequest::point));
};

struct ExchangePointResult {
  int user_id = 0;
  int exchange_id = 0;
  std::string exchange_name;
  int exchange_info_id = 0;
  int point = 0;
  std::string status;
  std::string comment;
  std::string exchange_code;
  std::string exchange_date;

  int UserId() const { return user_id; }
  int ExchangeId() const { return exchange_id; }
  const std::string& ExchangeName() const { return exchange_name; }
  int ExchangeInfoId() const { return exchange_info_id; }
  int Point() const { return point; }
  const std::string& Status() const { return status; }
  const std::string& Comment() const { return comment; }
  const std::string& ExchangeCode() const { return exchange_code; }
  const std::string& ExchangeDate() const { return exchange_date; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::ExchangePoint::ExchangePointResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("user_id", &ExchangePointResult::user_id),
      kit::JsonField("exchange_id", &ExchangePointResult::exchange_id),
      kit::JsonField("exchange_name", &ExchangePointResult::exchange_name),
      kit::JsonField("exchange_info_id", &ExchangePointResult::exchange_info_id),
      kit::JsonField("point", &ExchangePointResult::point), kit::JsonField("status", &ExchangePointResult::status),
      kit::JsonField("comment", &ExchangePointResult::comment),
      kit::JsonField("exchange_code", &ExchangePointResult::exchange_code),
      kit::JsonField("exchange_date", &ExchangePointResult::exchange_date));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("UserId", &ExchangePointResult::user_id),
                      Shared::TextField("ExchangeId", &ExchangePointResult::exchange_id),
                      Shared::TextField("ExchangeName", &ExchangePointResult::exchange_name),
                      Shared::TextField("ExchangeInfoId", &ExchangePointResult::exchange_info_id),
                      Shared::TextField("Point", &ExchangePointResult::point),
                      Shared::TextField("Status", &ExchangePointResult::status),
                      Shared::TextField("Comment", &ExchangePointResult::comment),
                      Shared::TextField("ExchangeCode", &ExchangePointResult::exchange_code),
                      Shared::TextField("ExchangeDate", &ExchangePointResult::exchange_date));
};

class SendExchangePoint {
 public:
  using Result = std::vector<ExchangePointResult>;
  using Gateway = Shared::IPSGenericGateway<ExchangePointRequest, Result>;
  explicit SendExchangePoint(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, int exchangeInfoId, int point,
                     Gateway::SuccessCallback successCallback, Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class ExchangePointMaker {
 public:
  explicit ExchangePointMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendExchangePoint> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::ExchangePoint
