#pragma once
// api/user/info: the user record of the holder of the client token.
// Answer: one UserInfoResult.
#include <array>
#include <string>
#include <string_view>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::UserInfo {

// The body, keys in this order. Built only by SendUserInfo.
struct UserInfoRequest : Shared::IPSRequest {
  QZ_PS_REQUEST_FIELDS(UserInfoRequest, (int, app_id), (std::string, app_token), (std::string, client_token))
  std::string Url() const override { return std::string(Shared::ApiUrls::UserInfo); }
};

struct UserInfoResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::UserInfo::UserInfoResult";
  // The text form leaves out ClientToken.
  static constexpr std::array<std::string_view, 6> kTextProperties = {"UserId",   "PlayerId", "AppId",
                                                                      "NickName", "Memo",     "Point"};
  QZ_PS_RESULT_FIELDS(UserInfoResult, (int, user_id, UserId), (std::string, client_token, ClientToken),
                      (std::string, player_id, PlayerId), (int, app_id, AppId), (std::string, nickname, NickName),
                      (std::string, memo, Memo), (int, point, Point))
};

using SendUserInfo = Shared::EndpointSender<UserInfoRequest, UserInfoResult>;
using UserInfoMaker = Shared::EndpointMaker<SendUserInfo>;

}  // namespace Qz::PointSystem::UserInfo
