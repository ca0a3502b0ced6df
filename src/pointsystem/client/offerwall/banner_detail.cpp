/*
 * Turns the arguments of a single-banner lookup into a request, sends it through the gateway, and
 * builds the senders that do this.
 */
#include "pointsystem/client/offerwall/banner_detail.h"

#include <utility>

namespace Qz::PointSystem::BannerDetail {

kit::Routine SendBannerDetail::Drive(int appId, std::string appToken, std::string clientToken, int bannerId,
                                     Gateway::SuccessCallback successCallback,
                                     Shared::RequestErrorCallback reqErrorCallback,
                                     Shared::PointSystemErrorCallback psErrorCallback) const {
  // No later line reads a member, so across the suspension the coroutine depends on its own frame
  // and not on the sender's lifetime.
  auto gateway = _gateway;
  BannerDetailRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  // The id goes into the request as given; zero or a negative number is not rejected here.
  request.banner_id = bannerId;
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendBannerDetail> BannerDetailMaker::Make() const {
  return std::make_shared<SendBannerDetail>(
      std::make_shared<Shared::PSGenericGateway<BannerDetailRequest, SendBannerDetail::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<BannerDetailRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendBannerDetail::Result>>()));
}

}  // namespace Qz::PointSystem::BannerDetail
