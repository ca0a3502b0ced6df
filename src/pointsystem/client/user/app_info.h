#pragma once
// api/app/info: the app as the service knows it; sent with the app key and secret.
// Answer: one AppInfoResult.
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

namespace Qz::PointSystem::AppInfo {

// The body, keys in this order. Built only by SendAppInfo.
struct AppInfoRequest : Shared::IPSRequest {
  std::string app_key;
  std::string app_secret;
  std::string Url() const override { return std::string(Shared::ApiUrls::AppInfo); }
  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("app_key", &AppInfoRequest::app_key),
                                                      kit::JsonField("app_secret", &AppInfoRequest::app_secret));
};

struct AppInfoResult {
  int app_id = 0;
  std::string app_token;
  std::string name;
  int point_expired_days = 0;

  int AppId() const { return app_id; }
  const std::string& AppToken() const { return app_token; }
  const std::string& Name() const { return name; }
  int PointExpiredDays() const { return point_expired_days; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::AppInfo::AppInfoResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("app_id", &AppInfoResult::app_id), kit::JsonField("app_token", &AppInfoResult::app_token),
      kit::JsonField("name", &AppInfoResult::name),
      kit::JsonField("point_expired_days", &AppInfoResult::point_expired_days));
  static constexpr auto kTextFields = std::make_tuple(
      Shared::TextField("Name", &AppInfoResult::name), Shared::TextField("AppId", &AppInfoResult::app_id),
      Shared::TextField("PointExpiredDays", &AppInfoResult::point_expired_days));
};

class SendAppInfo {
 public:
  using Result = AppInfoResult;
  using Gateway = Shared::IPSGenericGateway<AppInfoRequest, Result>;
  explicit SendAppInfo(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(std::string appKey, std::string appSecret, Gateway::SuccessCallback successCallback,
                     Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class AppInfoMaker {
 public:
  explicit AppInfoMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendAppInfo> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::AppInfo
