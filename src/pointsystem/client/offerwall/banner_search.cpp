/*
 * Sends a keyword search for banners: the arguments become a request, the gateway carries it, and
 * the maker puts sender, gateway and translators together.
 */
#include "pointsystem/client/offerwall/banner_search.h"

#include <utility>

namespace Qz::PointSystem::BannerSearch {

// appToken, clientToken and keyword are all strings in a row, so the compiler will not notice if
// two of them are swapped.
kit::Routine SendBannerSearch::Drive(int appId, std::string appToken, std::string clientToken, std::string keyword,
                                     int limit, Gateway::SuccessCallback successCallback,
                                     Shared::RequestErrorCallback reqErrorCallback,
                                     Shared::PointSystemErrorCallback psErrorCallback) const {
  auto gateway = _gateway;
  BannerSearchRequest request;
  request.app_id = appId;
  request.app_token = std::move(appToken);
  request.client_token = std::move(clientToken);
  // Neither the keyword nor the limit is checked here; an empty keyword is passed on like any
  // other.
  request.keyword = std::move(keyword);
  request.limit = limit;
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendBannerSearch> BannerSearchMaker::Make() const {
  return std::make_shared<SendBannerSearch>(
      std::make_shared<Shared::PSGenericGateway<BannerSearchRequest, SendBannerSearch::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<BannerSearchRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendBannerSearch::Result>>()));
}

}  // namespace Qz::PointSystem::BannerSearch
