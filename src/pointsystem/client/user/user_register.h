#pragma once
// api/user/register: registers the client token (with an optional player id); answers the user record.
// Answer: one UserRegisterResult.
#include <array>
#include <string>
#include <string_view>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::UserRegister {

// The body, keys in this order. Built only by SendUserRegister.
struct UserRegisterRequest : Shared::IPSRequest {
  QZ_PS_REQUEST_FIELDS(UserRegisterRequest, (int, app_id), (std::string, app_token), (std::string, client_token),
                       (std::string, player_id))
  std::string Url() const override { return std::string(Shared::ApiUrls::UserRegister); }
};

struct UserRegisterResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::UserRegister::UserRegisterResult";
  // The text form leaves out ClientToken.
  static constexpr std::array<std::string_view, 6> kTextProperties = {"UserId",   "PlayerId", "AppId",
                                                                      "NickName", "Memo",     "Point"};
  QZ_PS_RESULT_FIELDS(UserRegisterResult, (int, user_id, UserId), (std::string, client_token, ClientToken),
                      (std::string, player_id, PlayerId), (int, app_id, AppId), (std::string, nickname, NickName),
                      (std::string, memo, Memo), (int, point, Point))
};

using SendUserRegister = Shared::EndpointSender<UserRegisterRequest, UserRegisterResult>;
using UserRegisterMaker = Shared::EndpointMaker<SendUserRegister>;

}  // namespace Qz::PointSystem::UserRegister
