/*
 * Reports an action on one banner: Drive puts the banner id beside the app and user credentials,
 * then awaits the gateway from Make, which is given the callbacks for success and both kinds of
 * error.
 */
#include "pointsystem/client/offerwall/banner_action.h"

#include <utility>

namespace Qz::PointSystem::BannerAction {

// appToken comes before clientToken; both are strings, so the compiler does not catch a swap.
kit::Routine SendBannerAction::Drive(int appId, std::string appToken, std::string clientToken, int bannerId,
                                     Gateway::SuccessCallback successCallback,
                                     Shared::RequestErrorCallback reqErrorCallback,
                                     Shared::PointSystemErrorCallback psErrorCallback) const {
  auto gateway = _gateway;
  BannerActionRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  request.banner_id = bannerId;
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

// The gateway and both translators must be made for the same request and result types; naming
// SendBannerAction::Result keeps them tied to the sender's alias.
std::shared_ptr<SendBannerAction> BannerActionMaker::Make() const {
  return std::make_shared<SendBannerAction>(
      std::make_shared<Shared::PSGenericGateway<BannerActionRequest, SendBannerAction::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<BannerActionRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendBannerAction::Result>>()));
}

}  // namespace Qz::PointSystem::BannerAction
