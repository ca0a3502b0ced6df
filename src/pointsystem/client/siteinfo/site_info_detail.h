#pragma once
// api/site_info/detail: one partner site; sent with the app id only. The name travels as "site_neme".
// Answer: one SiteInfoDetailResult.
#include <string>
#include <string_view>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::SiteInfoDetail {

// The body, keys in this order. Built only by SendSiteInfoDetail.
struct SiteInfoDetailRequest : Shared::IPSRequest {
  QZ_PS_REQUEST_FIELDS(SiteInfoDetailRequest, (int, app_id), (int, site_info_id))
  std::string Url() const override { return std::string(Shared::ApiUrls::SiteInfoDetail); }
};

struct SiteInfoDetailResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::SiteInfoDetail::SiteInfoDetailResult";
  QZ_PS_RESULT_FIELDS(SiteInfoDetailResult, (int, site_info_id, SiteInfoId), (std::string, site_neme, SiteName),
                      (std::string, site_url, SiteUrl), (std::string, description, Description),
                      (std::string, contact_url, ContactUrl))
};

using SendSiteInfoDetail = Shared::EndpointSender<SiteInfoDetailRequest, SiteInfoDetailResult>;
using SiteInfoDetailMaker = Shared::EndpointMaker<SendSiteInfoDetail>;

}  // namespace Qz::PointSystem::SiteInfoDetail
