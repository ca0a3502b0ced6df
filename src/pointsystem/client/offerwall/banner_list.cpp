/*
 * Packs the paging and filter arguments of a banner query into a request and passes it to the
 * gateway, which the maker assembles around the client.
 */
#include "pointsystem/client/offerwall/banner_list.h"

#include <utility>

namespace Qz::PointSystem::BannerList {

// start, limit, categoryId and platform are neighbouring ints, so swapped arguments still compile;
// callers must keep this order.
kit::Routine SendBannerList::Drive(int appId, std::string appToken, std::string clientToken, int start, int limit,
                                   int categoryId, int platform, Gateway::SuccessCallback successCallback,
                                   Shared::RequestErrorCallback reqErrorCallback,
                                   Shared::PointSystemErrorCallback psErrorCallback) const {
  auto gateway = _gateway;
  BannerListRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  request.start = start;
  request.limit = limit;
  request.category_id = categoryId;
  request.platform = platform;
  // The request and the callbacks are moved away here, so nothing added after this statement may
  // use them.
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendBannerList> BannerListMaker::Make() const {
  return std::make_shared<SendBannerList>(
      std::make_shared<Shared::PSGenericGateway<BannerListRequest, SendBannerList::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<BannerListRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendBannerList::Result>>()));
}

}  // namespace Qz::PointSystem::BannerList
