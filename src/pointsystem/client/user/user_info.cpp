/*
 * Asks for a user record with the app's id and token and the client token. The maker supplies a
 * sender whose gateway is complete; the sender packs its arguments into a request and awaits the
 * gateway, which receives the callbacks. The sender itself keeps no state from one call to the
 * next.
 */
#include "pointsystem/client/user/user_info.h"

#include <utility>

namespace Qz::PointSystem::UserInfo {

kit::Routine SendUserInfo::Drive(int appId, std::string appToken, std::string clientToken,
                                 Gateway::SuccessCallback successCallback,
                                 Shared::RequestErrorCallback reqErrorCallback,
                                 Shared::PointSystemErrorCallback psErrorCallback) const {
  // A local copy, so that the gateway stays reachable across the suspension without going through
  // `this`.
  auto gateway = _gateway;
  UserInfoRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

// The sender gets its gateway at construction, ready for use; only `_client` is carried over from
// the maker.
std::shared_ptr<SendUserInfo> UserInfoMaker::Make() const {
  return std::make_shared<SendUserInfo>(
      std::make_shared<Shared::PSGenericGateway<UserInfoRequest, SendUserInfo::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<UserInfoRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendUserInfo::Result>>()));
}

}  // namespace Qz::PointSystem::UserInfo
