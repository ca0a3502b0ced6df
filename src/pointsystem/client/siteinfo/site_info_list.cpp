/*
 * Queries the site list by app id. A sender comes from the maker with its gateway already
 * assembled, and each run of it fills one request, then suspends until the gateway's send is over.
 * Results and errors come back through the callbacks, not through the routine.
 */
#include "pointsystem/client/siteinfo/site_info_list.h"

#include <utility>

namespace Qz::PointSystem::SiteInfoList {

kit::Routine SendSiteInfoList::Drive(int appId, Gateway::SuccessCallback successCallback,
                                     Shared::RequestErrorCallback reqErrorCallback,
                                     Shared::PointSystemErrorCallback psErrorCallback) const {
  // Copied into the frame before the suspension, so the send relies on this local and not on the
  // member.
  auto gateway = _gateway;
  SiteInfoListRequest request;
  request.app_id = appId;
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

std::shared_ptr<SendSiteInfoList> SiteInfoListMaker::Make() const {
  // The gateway's result type is the sender's own `Result`, here a vector, and the result
  // translator must use the same type.
  return std::make_shared<SendSiteInfoList>(
      std::make_shared<Shared::PSGenericGateway<SiteInfoListRequest, SendSiteInfoList::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<SiteInfoListRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendSiteInfoList::Result>>()));
}

}  // namespace Qz::PointSystem::SiteInfoList
