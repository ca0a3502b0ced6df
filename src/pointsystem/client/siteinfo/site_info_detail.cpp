/*
 * Sends a site detail query and wires up the object that does so. The maker builds a gateway from
 * its client and two translators, one for the request and one for the answer, and hands it to the
 * sender. The sender fills a request and awaits the gateway, passing on all three callbacks.
 */
#include "pointsystem/client/siteinfo/site_info_detail.h"

#include <utility>

namespace Qz::PointSystem::SiteInfoDetail {

kit::Routine SendSiteInfoDetail::Drive(int appId, int siteInfoId, Gateway::SuccessCallback successCallback,
                                       Shared::RequestErrorCallback reqErrorCallback,
                                       Shared::PointSystemErrorCallback psErrorCallback) const {
  // The coroutine frame keeps its own copy of the gateway, so the awaited send doesn't reach back
  // into this sender.
  auto gateway = _gateway;
  SiteInfoDetailRequest request;
  request.app_id = appId;
  request.site_info_id = siteInfoId;
  co_await gateway->Send(std::move(request), std::move(successCallback), std::move(reqErrorCallback),
                         std::move(psErrorCallback));
}

// Builds a new gateway and translators at each call; senders made here have only `_client` in
// common.
std::shared_ptr<SendSiteInfoDetail> SiteInfoDetailMaker::Make() const {
  return std::make_shared<SendSiteInfoDetail>(
      std::make_shared<Shared::PSGenericGateway<SiteInfoDetailRequest, SendSiteInfoDetail::Result>>(
          _client, std::make_shared<Shared::PSRequestTranslator<SiteInfoDetailRequest>>(),
          std::make_shared<Shared::PSResultTranslator<SendSiteInfoDetail::Result>>()));
}

}  // namespace Qz::PointSystem::SiteInfoDetail
