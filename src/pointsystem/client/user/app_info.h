#pragma once
// api/app/info: the app as the service knows it; sent with the app key and secret.
// Answer: one AppInfoResult.
#include <array>
#include <string>
#include <string_view>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::AppInfo {

// The body, keys in this order. Built only by SendAppInfo.
struct AppInfoRequest : Shared::IPSRequest {
  QZ_PS_REQUEST_FIELDS(AppInfoRequest, (std::string, app_key), (std::string, app_secret))
  std::string Url() const override { return std::string(Shared::ApiUrls::AppInfo); }
};

struct AppInfoResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::AppInfo::AppInfoResult";
  // The text form leaves out AppToken and puts Name first.
  static constexpr std::array<std::string_view, 3> kTextProperties = {"Name", "AppId", "PointExpiredDays"};
  QZ_PS_RESULT_FIELDS(AppInfoResult, (int, app_id, AppId), (std::string, app_token, AppToken),
                      (std::string, name, Name), (int, point_expired_days, PointExpiredDays))
};

using SendAppInfo = Shared::EndpointSender<AppInfoRequest, AppInfoResult>;
using AppInfoMaker = Shared::EndpointMaker<SendAppInfo>;

}  // namespace Qz::PointSystem::AppInfo
