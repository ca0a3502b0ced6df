/*
 * Exchanges an app key and secret for the app's record. The maker joins client, translators and
 * gateway into a sender; the sender moves the two credentials into a request and leaves the
 * exchange and the choice of callback to the gateway.
 */
#include "pointsystem/client/user/app_info.h"

#include <utility>

namespace Qz::PointSystem::AppInfo {

// The strings and callbacks are taken by value because the coroutine may outlive the caller's
// variables; they are then moved on, not copied.
kit::Routine SendAppInfo::Drive(std::string appKey, std::string appSecret, Gateway::SuccessCallback successCallback,
                                Shared::RequestErrorCallback reqErrorCallback,
                                Shared::PointSystemErrorCallback psErrorCallback) const {
  // Holds the gateway in the frame for as long as the send is awaited.
  auto gateway = _gateway;
  AppInfoRequest request;
  request.app_key = std::move(appKey);
  request.app_secret = std::move(appSecret);
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendAppInfo> AppInfoMaker::Make() const {
  return std::make_shared<SendAppInfo>(std::make_shared<Shared::PSGenericGateway<AppInfoRequest, SendAppInfo::Result>>(
      _client, std::make_shared<Shared::PSRequestTranslator<AppInfoRequest>>(),
      std::make_shared<Shared::PSResultTranslator<SendAppInfo::Result>>()));
}

}  // namespace Qz::PointSystem::AppInfo
