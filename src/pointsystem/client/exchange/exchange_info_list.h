#pragma once
// api/exchange_info/list: every exchange offer.
// Answer: a list of ExchangeInfoListResult.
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

namespace Qz::PointSystem::ExchangeInfoList {

// The body, keys in this order. Built only by SendExchangeInfoList.
struct ExchangeInfoListRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  std::string Url() const override { return std::string(Shared::ApiUrls::ExchangeInfoList); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &ExchangeInfoListRequest::app_id),
                      kit::JsonField("app_token", &ExchangeInfoListRequest::app_token),
                      kit::JsonField("client_token", &ExchangeInfoListRequest::client_token));
};

struct ExchangeInfoListResult {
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

  static constexpr std::string_view kTypeName = "Qz::PointSystem::ExchangeInfoList::ExchangeInfoListResult";
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("user_id", &ExchangeInfoListResult::user_id),
                      kit::JsonField("exchange_info_id", &ExchangeInfoListResult::exchange_info_id),
                      kit::JsonField("exchange_info_name", &ExchangeInfoListResult::exchange_info_name),
                      kit::JsonField("gift_face_value", &ExchangeInfoListResult::gift_face_value),
                      kit::JsonField("comment", &ExchangeInfoListResult::comment),
                      kit::JsonField("exchange_enable", &ExchangeInfoListResult::exchange_enable));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("UserId", &ExchangeInfoListResult::user_id),
                      Shared::TextField("ExchangeInfoId", &ExchangeInfoListResult::exchange_info_id),
                      Shared::TextField("ExchangeInfoName", &ExchangeInfoListResult::exchange_info_name),
                      Shared::TextField("GiftFaceValue", &ExchangeInfoListResult::gift_face_value),
                      Shared::TextField("Comment", &ExchangeInfoListResult::comment),
                      Shared::TextField("ExchangeEnable", &ExchangeInfoListResult::exchange_enable));
};

class SendExchangeInfoList {
 public:
  using Result = std::vector<ExchangeInfoListResult>;
  using Gateway = Shared::IPSGenericGateway<ExchangeInfoListRequest, Result>;
  explicit SendExchangeInfoList(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, Gateway::SuccessCallback successCallback,
                     Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class ExchangeInfoListMaker {
 public:
  explicit ExchangeInfoListMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendExchangeInfoList> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::ExchangeInfoList
