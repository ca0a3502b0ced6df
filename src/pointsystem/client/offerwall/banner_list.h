/*
 * Describes the paged banner query. The request adds start, limit, category_id and platform to the
 * app and token fields, and the vector in the sender alias makes the answer a list with one
 * BannerListResult per banner. An empty list is therefore a possible answer, distinct from an
 * error.
 */
#pragma once
// api/banner/list: a page of partner banners of a category.
// Answer: a list of BannerListResult.
#include <string>
#include <string_view>
#include <vector>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::BannerList {

// The body, keys in this order. Built only by SendBannerList.
struct BannerListRequest : Shared::IPSRequest {
  // Four int fields follow the tokens; Drive fills them by name, so the key order is decided by
  // this list and not by the order of the assignments.
  QZ_PS_REQUEST_FIELDS(BannerListRequest, (int, app_id), (std::string, app_token), (std::string, client_token),
                       (int, start), (int, limit), (int, category_id), (int, platform))
  std::string Url() const override { return std::string(Shared::ApiUrls::BannerList); }
};

struct BannerListResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::BannerList::BannerListResult";
  // The two dates and the approval period are kept as text and nothing here parses them, so code
  // that compares them has to handle their format itself.
  QZ_PS_RESULT_FIELDS(BannerListResult, (int, banner_id, BannerId), (int, site_info_id, SiteInfoId),
                      (std::string, asp_name, AspName), (int, sequence, Sequence), (std::string, name, Name),
                      (int, banner_category_id, BannerCategoryId),
                      (std::string, banner_category_name, BannerCategoryName), (int, point, Point),
                      (int, commission, Commission), (int, step_cnt, StepCnt), (std::string, step_info, StepInfo),
                      (int, platform, Platform), (std::string, image_path, ImagePath), (std::string, remarks, Remarks),
                      (std::string, description, Description), (std::string, approval_period, ApprovalPeriod),
                      (std::string, from_date, FromDate), (std::string, to_date, ToDate))
};

using SendBannerList = Shared::EndpointSender<BannerListRequest, std::vector<BannerListResult>>;
using BannerListMaker = Shared::EndpointMaker<SendBannerList>;

}  // namespace Qz::PointSystem::BannerList
