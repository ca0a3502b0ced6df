/*
 * Registers a user by sending the app's credentials, the client token and a player id through a
 * gateway. The maker assembles that gateway around its client, and the sender turns its arguments
 * into one request and awaits the exchange. The outcome goes to the callbacks handed through.
 */
#include "pointsystem/client/user/user_register.h"

#include <utility>

namespace Qz::PointSystem::UserRegister {

kit::Routine SendUserRegister::Drive(int appId, std::string appToken, std::string clientToken, std::string playerId,
                                     Gateway::SuccessCallback successCallback,
                                     Shared::RequestErrorCallback reqErrorCallback,
                                     Shared::PointSystemErrorCallback psErrorCallback) const {
  // Kept in the frame so that the send has its gateway until it ends.
  auto gateway = _gateway;
  UserRegisterRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  // Passed on as given: an empty player id is not filtered out or rejected here.
  request.player_id = std::move(playerId);
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

// Each call yields an independent sender with its own gateway and translators around the same
// `_client`.
std::shared_ptr<SendUserRegister> UserRegisterMaker::Make() const {
  return std::make_shared<SendUserRegister>(
      std::make_shared<Shared::PSGenericGateway<UserRegisterRequest, SendUserRegister::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<UserRegisterRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendUserRegister::Result>>()));
}

}  // namespace Qz::PointSystem::UserRegister
