/*
 * Fills the category-list request from plain arguments and hands it, with the three callbacks, to
 * a gateway that the maker has wired to the shared client.
 */
#include "pointsystem/client/offerwall/banner_category_list.h"

#include <utility>

namespace Qz::PointSystem::BannerCategoryList {

kit::Routine SendBannerCategoryList::Drive(int appId, std::string appToken, std::string clientToken,
                                           Gateway::SuccessCallback successCallback,
                                           Shared::RequestErrorCallback reqErrorCallback,
                                           Shared::PointSystemErrorCallback psErrorCallback) const {
  // The local copy lives in the coroutine frame, so the gateway stays alive across the co_await
  // even if the sender is destroyed meanwhile.
  auto gateway = _gateway;
  BannerCategoryListRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendBannerCategoryList> BannerCategoryListMaker::Make() const {
  // Each call builds a new gateway and new translators; only the client is shared between senders.
  return std::make_shared<SendBannerCategoryList>(
      std::make_shared<Shared::PSGenericGateway<BannerCategoryListRequest, SendBannerCategoryList::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<BannerCategoryListRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendBannerCategoryList::Result>>()));
}

}  // namespace Qz::PointSystem::BannerCategoryList
