#pragma once
// api/user/info: the user record of the holder of the client token.
// Answer: one UserInfoResult.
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

namespace Qz::PointSystem::UserInfo {

// The body, keys in this order. Built only by SendUserInfo.
struct UserInfoRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  std::string Url() const override { return std::string(Shared::ApiUrls::UserInfo); }
  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("app_id", &UserInfoRequest::app_id),
                                                      kit::JsonField("app_token", &UserInfoRequest::app_token),
                                                      kit::JsonField("client_token", &UserInfoRequest::client_token));
};

struct UserInfoResult {
  int user_id = 0;
  std::string client_token;
  std::string player_id;
  int app_id = 0;
  std::string nickname;
  std::string memo;
  int point = 0;

  int UserId() const { return user_id; }
  const std::string& ClientToken() const { return client_token; }
  const std::string& PlayerId() const { return player_id; }
  int AppId() const { return app_id; }
  const std::string& NickName() const { return nickname; }
  const std::string& Memo() const { return memo; }
  int Point() const { return point; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::UserInfo::UserInfoResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("user_id", &UserInfoResult::user_id),
      kit::JsonField("client_token", &UserInfoResult::client_token),
      kit::JsonField("player_id", &UserInfoResult::player_id), kit::JsonField("app_id", &UserInfoResult::app_id),
      kit::JsonField("nickname", &UserInfoResult::nickname), kit::JsonField("memo", &UserInfoResult::memo),
      kit::JsonField("point", &UserInfoResult::point));
  static constexpr auto kTextFields = std::make_tuple(
      Shared::TextField("UserId", &UserInfoResult::user_id), Shared::TextField("PlayerId", &UserInfoResult::player_id),
      Shared::TextField("AppId", &UserInfoResult::app_id), Shared::TextField("NickName", &UserInfoResult::nickname),
      Shared::TextField("Memo", &UserInfoResult::memo), Shared::TextField("Point", &UserInfoResult::point));
};

class SendUserInfo {
 public:
  using Result = UserInfoResult;
  using Gateway = Shared::IPSGenericGateway<UserInfoRequest, Result>;
  explicit SendUserInfo(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, Gateway::SuccessCallback successCallback,
                     Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class UserInfoMaker {
 public:
  explicit UserInfoMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendUserInfo> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::UserInfo
