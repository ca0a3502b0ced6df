#pragma once
// api/exchange/code: every gift code the user obtained.
// Answer: a list of ExchangeCodeResult.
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

namespace Qz::PointSystem::ExchangeCode {

// The body, keys in this order. Built only by SendExchangeCode.
struct ExchangeCodeRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  std::string Url() const override { return std::string(Shared::ApiUrls::ExchangeCode); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &ExchangeCodeRequest::app_id),
                      kit::JsonField("app_token", &ExchangeCodeRequest::app_token),
                      kit::JsonField("client_token", &ExchangeCodeRequest::client_token));
};

struct ExchangeCodeResult {
  int user_id = 0;
  int exchange_id = 0;
  std::string exchange_name;
  std::string exchange_code;
  std::string exchange_date;

  int UserId() const { return user_id; }
  int ExchangeId() const { return exchange_id; }
  const std::string& ExchangeName() const { return exchange_name; }
  const std::string& ExchangeCode() const { return exchange_code; }
  const std::string& ExchangeDate() const { return exchange_date; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::ExchangeCode::ExchangeCodeResult";
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("user_id", &ExchangeCodeResult::user_id),
                      kit::JsonField("exchange_id", &ExchangeCodeResult::exchange_id),
                      kit::JsonField("exchange_name", &ExchangeCodeResult::exchange_name),
                      kit::JsonField("exchange_code", &ExchangeCodeResult::exchange_code),
                      kit::JsonField("exchange_date", &ExchangeCodeResult::exchange_date));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("UserId", &ExchangeCodeResult::user_id),
                      Shared::TextField("ExchangeId", &ExchangeCodeResult::exchange_id),
                      Shared::TextField("ExchangeName", &ExchangeCodeResult::exchange_name),
                      Shared::TextField("ExchangeCode", &ExchangeCodeResult::exchange_code),
                      Shared::TextField("ExchangeDate", &ExchangeCodeResult::exchange_date));
};

class SendExchangeCode {
 public:
  using Result = std::vector<ExchangeCodeResult>;
  using Gateway = Shared::IPSGenericGateway<ExchangeCodeRequest, Result>;
  explicit SendExchangeCode(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, Gateway::SuccessCallback successCallback,
                     Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class ExchangeCodeMaker {
 public:
  explicit ExchangeCodeMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendExchangeCode> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::ExchangeCode
