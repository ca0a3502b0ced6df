#pragma once
// api/banner_point/history: points earned through banners.
// Answer: a list of BannerPointHistoryResult.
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

namespace Qz::PointSystem::BannerPointHistory {

// The body, keys in this order. Built only by SendBannerPointHistory.
struct BannerPointHistoryRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  std::string Url() const override { return std::string(Shared::ApiUrls::BannerPointHistory); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &BannerPointHistoryRequest::app_id),
                      kit::JsonField("app_token", &BannerPointHistoryRequest::app_token),
                      kit::JsonField("client_token", &BannerPointHistoryRequest::client_token));
};

struct BannerPointHistoryResult {
  int user_id = 0;
  int banner_id = 0;
  std::string banner_name;
  int point = 0;
  std::string optional_data;
  std::string optional_sur;
  std::string status;
  std::string comment;
  std::string action_date;
  std::string updated_date;

  int UserId() const { return user_id; }
  int BannerId() const { return banner_id; }
  const std::string& BannerName() const { return banner_name; }
  int Point() const { return point; }
  const std::string& OptionalData() const { return optional_data; }
  const std::string& OptionalSur() const { return optional_sur; }
  const std::string& Status() const { return status; }
  const std::string& Comment() const { return comment; }
  const std::string& ActionDate() const { return action_date; }
  const std::string& UpdatedDate() const { return updated_date; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::BannerPointHistory::BannerPointHistoryResult";
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("user_id", &BannerPointHistoryResult::user_id),
                      kit::JsonField("banner_id", &BannerPointHistoryResult::banner_id),
                      kit::JsonField("banner_name", &BannerPointHistoryResult::banner_name),
                      kit::JsonField("point", &BannerPointHistoryResult::point),
                      kit::JsonField("optional_data", &BannerPointHistoryResult::optional_data),
                      kit::JsonField("optional_sur", &BannerPointHistoryResult::optional_sur),
                      kit::JsonField("status", &BannerPointHistoryResult::status),
                      kit::JsonField("comment", &BannerPointHistoryResult::comment),
                      kit::JsonField("action_date", &BannerPointHistoryResult::action_date),
                      kit::JsonField("updated_date", &BannerPointHistoryResult::updated_date));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("UserId", &BannerPointHistoryResult::user_id),
                      Shared::TextField("BannerId", &BannerPointHistoryResult::banner_id),
                      Shared::TextField("BannerName", &BannerPointHistoryResult::banner_name),
                      Shared::TextField("Point", &BannerPointHistoryResult::point),
                      Shared::TextField("OptionalData", &BannerPointHistoryResult::optional_data),
                      Shared::TextField("OptionalSur", &BannerPointHistoryResult::optional_sur),
                      Shared::TextField("Status", &BannerPointHistoryResult::status),
                      Shared::TextField("Comment", &BannerPointHistoryResult::comment),
                      Shared::TextField("ActionDate", &BannerPointHistoryResult::action_date),
                      Shared::TextField("UpdatedDate", &BannerPointHistoryResult::updated_date));
};

class SendBannerPointHistory {
 public:
  using Result = std::vector<BannerPointHistoryResult>;
  using Gateway = Shared::IPSGenericGateway<BannerPointHistoryRequest, Result>;
  explicit SendBannerPointHistory(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, Gateway::SuccessCallback successCallback,
                     Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class BannerPointHistoryMaker {
 public:
  explicit BannerPointHistoryMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendBannerPointHistory> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::BannerPointHistory
