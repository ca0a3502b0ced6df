/*
 * Describes the category-list call as data: a request with just the app and token fields, and one
 * record per category. The two aliases bind these to the shared sender and maker templates, and
 * the vector in the first makes the answer a list rather than a single record.
 */
#pragma once
// api/banner_category/list: categories of partner banners.
// Answer: a list of BannerCategoryListResult.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::BannerCategoryList {

// The body, keys in this order. Built only by SendBannerCategoryList.
struct BannerCategoryListRequest : Shared::IPSRequest {
  QZ_PS_REQUEST_FIELDS(BannerCategoryListRequest, (int, app_id), (std::string, app_token), (std::string, client_token))
  std::string Url() const override { return std::string(Shared::ApiUrls::BannerCategoryList); }
};

struct BannerCategoryListResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::BannerCategoryList::BannerCategoryListResult";
  // The text form leaves out CategoryId.
  static constexpr std::array<std::string_view, 4> kTextProperties = {"Name", "Sequence", "BannerCnt", "Description"};
  // The third name in each group is the one kTextProperties uses, so a renamed property must be
  // renamed there too, and the array's size of 4 must follow its entries.
  QZ_PS_RESULT_FIELDS(BannerCategoryListResult, (int, category_id, CategoryId), (std::string, name, Name),
                      (int, sequence, Sequence), (int, banner_cnt, BannerCnt), (std::string, description, Description))
};

using SendBannerCategoryList = Shared::EndpointSender<BannerCategoryListRequest, std::vector<BannerCategoryListResult>>;
using BannerCategoryListMaker = Shared::EndpointMaker<SendBannerCategoryList>;

}  // namespace Qz::PointSystem::BannerCategoryList
