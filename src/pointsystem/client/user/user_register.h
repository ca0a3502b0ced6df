#pragma once
// api/user/register: registers the client token (with an optional player id); answers the user record.
// Answer: one UserRegisterResult.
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

namespace Qz::PointSystem::UserRegister {

// The body, keys in this order. Built only by SendUserRegister.
struct UserRegisterRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  std::string player_id;
  std::string Url() const override { return std::string(Shared::ApiUrls::UserRegister); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &UserRegisterRequest::app_id),
                      kit::JsonField("app_token", &UserRegisterRequest::app_token),
                      kit::JsonField("client_token", &UserRegisterRequest::client_token),
                      kit::JsonField("player_id", &UserRegisterRequest::player_id));
};

struct UserRegisterResult {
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

  static constexpr std::string_view kTypeName = "Qz::PointSystem::UserRegister::UserRegisterResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("user_id", &UserRegisterResult::user_id),
      kit::JsonField("client_token", &UserRegisterResult::client_token),
      kit::JsonField("player_id", &UserRegisterResult::player_id),
      kit::JsonField("app_id", &UserRegisterResult::app_id), kit::JsonField("nickname", &UserRegisterResult::nickname),
      kit::JsonField("memo", &UserRegisterResult::memo), kit::JsonField("point", &UserRegisterResult::point));
  static constexpr auto kTextFields = std::make_tuple(Shared::TextField("UserId", &UserRegisterResult::user_id),
                                                      Shared::TextField("PlayerId", &UserRegisterResult::player_id),
                                                      Shared::TextField("AppId", &UserRegisterResult::app_id),
                                                      Shared::TextField("NickName", &UserRegisterResult::nickname),
                                                      Shared::TextField("Memo", &UserRegisterResult::memo),
                                                      Shared::TextField("Point", &UserRegisterResult::point));
};

class SendUserRegister {
 public:
  using Result = UserRegisterResult;
  using Gateway = Shared::IPSGenericGateway<UserRegisterRequest, Result>;
  explicit SendUserRegister(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, std::string playerId,
                     Gateway::SuccessCallback successCallback, Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class UserRegisterMaker {
 public:
  explicit UserRegisterMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendUserRegister> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::UserRegister
