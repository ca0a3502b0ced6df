#pragma once
// api/exchange_info/detail: one exchange offer; exchange_enable is 1 when it can be taken now.
// Answer: one ExchangeInfoDetailResult.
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

namespace Qz::PointSystem::ExchangeInfoDetail {

// The body, keys in this order. Built only by SendExchangeInfoDetail.
struct ExchangeInfoDetailRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  int exchange_info_id = 0;
  std::string Url() const override { return std::string(Shared::ApiUrls::ExchangeInfoDetail); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &ExchangeInfoDetailRequest::app_id),
                      kit::JsonField("app_token", &ExchangeInfoDetailRequest::app_token),
                      kit::JsonField("client_token", &ExchangeInfoDetailRequest::client_token),
                      kit::JsonField("exchange_info_id", &ExchangeInfoDetailRequest::exchange_info_id));
};

struct ExchangeInfoDetailResult {
  int user_id = 0;
  int exchange_info_id = 0;
  std::string exchange_info_name;
  int gift_face_value = 0;
  std::string comment;
  int exchange_enable = 0;

  int UserId() const { return user_id; }
  int ExchangeInfoId() const { return exchange_info_id; }
  const std::string& ExchangeInfoName() const { return exchange_info_name; }
  int GiftFaceValue() const { return gift_face_value; }
  const std::string& Comment() const { return comment; }
  int ExchangeEnable() const { return exchange_enable; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::ExchangeInfoDetail::ExchangeInfoDetailResult";
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("user_id", &ExchangeInfoDetailResult::user_id),
                      kit::JsonField("exchange_info_id", &ExchangeInfoDetailResult::exchange_info_id),
                      kit::JsonField("exchange_info_name", &ExchangeInfoDetailResult::exchange_info_name),
                      kit::JsonField("gift_face_value", &ExchangeInfoDetailResult::gift_face_value),
                      kit::JsonField("comment", &ExchangeInfoDetailResult::comment),
                      kit::JsonField("exchange_enable", &ExchangeInfoDetailResult::exchange_enable));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("UserId", &ExchangeInfoDetailResult::user_id),
                      Shared::TextField("ExchangeInfoId", &ExchangeInfoDetailResult::exchange_info_id),
                      Shared::TextField("ExchangeInfoName", &ExchangeInfoDetailResult::exchange_info_name),
                      Shared::TextField("GiftFaceValue", &ExchangeInfoDetailResult::gift_face_value),
                      Shared::TextField("Comment", &ExchangeInfoDetailResult::comment),
                      Shared::TextField("ExchangeEnable", &ExchangeInfoDetailResult::exchange_enable));
};

class SendExchangeInfoDetail {
 public:
  using Result = ExchangeInfoDetailResult;
  using Gateway = Shared::IPSGenericGateway<ExchangeInfoDetailRequest, Result>;
  explicit SendExchangeInfoDetail(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, int exchangeInfoId,
                     Gateway::SuccessCallback successCallback, Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class ExchangeInfoDetailMaker {
 public:
  explicit ExchangeInfoDetailMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendExchangeInfoDetail> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::ExchangeInfoDetail
