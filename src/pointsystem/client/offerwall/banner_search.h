/*
 * Describes the banner search by keyword. Unlike the list call, the request has a limit but no
 * start, so it offers no way to ask for a later page. The vector in the sender alias makes the
 * answer a list of hits.
 */
#pragma once
// api/banner/search: partner banners matching a keyword.
// Answer: a list of BannerSearchResult.
#include <string>
#include <string_view>
#include <vector>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::BannerSearch {

// The body, keys in this order. Built only by SendBannerSearch.
struct BannerSearchRequest : Shared::IPSRequest {
  QZ_PS_REQUEST_FIELDS(BannerSearchRequest, (int, app_id), (std::string, app_token), (std::string, client_token),
                       (std::string, keyword), (int, limit))
  std::string Url() const override { return std::string(Shared::ApiUrls::BannerSearch); }
};

// Carries the fields of BannerListResult except banner_id and site_info_id. A hit therefore holds
// no id that could be handed to the banner detail call.
struct BannerSearchResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::BannerSearch::BannerSearchResult";
  // banner_category_id is the one id in the record; it names the category, so several hits may
  // share it and it cannot serve as a key for a hit.
  QZ_PS_RESULT_FIELDS(BannerSearchResult, (std::string, asp_name, AspName), (int, sequence, Sequence),
                      (std::string, name, Name), (int, banner_category_id, BannerCategoryId),
                      (std::string, banner_category_name, BannerCategoryName), (int, point, Point),
                      (int, commission, Commission), (int, step_cnt, StepCnt), (std::string, step_info, StepInfo),
                      (int, platform, Platform), (std::string, image_path, ImagePath), (std::string, remarks, Remarks),
                      (std::string, description, Description), (std::string, approval_period, ApprovalPeriod),
                      (std::string, from_date, FromDate), (std::string, to_date, ToDate))
};

using SendBannerSearch = Shared::EndpointSender<BannerSearchRequest, std::vector<BannerSearchResult>>;
using BannerSearchMaker = Shared::EndpointMaker<SendBannerSearch>;

}  // namespace Qz::PointSystem::BannerSearch
