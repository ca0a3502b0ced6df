#pragma once
// api/site_info/list: partner sites; sent with the app id only. The name travels as "site_neme".
// Answer: a list of SiteInfoListResult.
#include <string>
#include <string_view>
#include <vector>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::SiteInfoList {

// The body, keys in this order. Built only by SendSiteInfoList.
struct SiteInfoListRequest : Shared::IPSRequest {
  QZ_PS_REQUEST_FIELDS(SiteInfoListRequest, (int, app_id))
  std::string Url() const override { return std::string(Shared::ApiUrls::SiteInfoList); }
};

struct SiteInfoListResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::SiteInfoList::SiteInfoListResult";
  QZ_PS_RESULT_FIELDS(SiteInfoListResult, (int, site_info_id, SiteInfoId), (std::string, site_neme, SiteName),
                      (std::string, site_url, SiteUrl), (std::string, description, Description),
                      (std::string, contact_url, ContactUrl))
};

using SendSiteInfoList = Shared::EndpointSender<SiteInfoListRequest, std::vector<SiteInfoListResult>>;
using SiteInfoListMaker = Shared::EndpointMaker<SendSiteInfoList>;

}  // namespace Qz::PointSystem::SiteInfoList
