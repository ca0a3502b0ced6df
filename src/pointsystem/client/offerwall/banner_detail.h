/*
 * Describes the lookup of one banner by its id. The request carries the id after the app and token
 * fields, and the sender alias names a plain BannerDetailResult, not a vector, so the answer is
 * one record.
 */
#pragma once
// api/banner/detail: one partner banner.
// Answer: one BannerDetailResult.
#include <string>
#include <string_view>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::BannerDetail {

// The body, keys in this order. Built only by SendBannerDetail.
struct BannerDetailRequest : Shared::IPSRequest {
  // A field added here must also be set in SendBannerDetail::Drive, which assigns them one by one
  // by name.
  QZ_PS_REQUEST_FIELDS(BannerDetailRequest, (int, app_id), (std::string, app_token), (std::string, client_token),
                       (int, banner_id))
  std::string Url() const override { return std::string(Shared::ApiUrls::BannerDetail); }
};

// Has the same fields in the same order as BannerListResult but is a separate type, so a change to
// one does not reach the other.
struct BannerDetailResult {
  // Written by hand: renaming the struct or its namespace leaves this text as it was.
  static constexpr std::string_view kTypeName = "Qz::PointSystem::BannerDetail::BannerDetailResult";
  QZ_PS_RESULT_FIELDS(BannerDetailResult, (int, banner_id, BannerId), (int, site_info_id, SiteInfoId),
                      (std::string, asp_name, AspName), (int, sequence, Sequence), (std::string, name, Name),
                      (int, banner_category_id, BannerCategoryId),
                      (std::string, banner_category_name, BannerCategoryName), (int, point, Point),
                      (int, commission, Commission), (int, step_cnt, StepCnt), (std::string, step_info, StepInfo),
                      (int, platform, Platform), (std::string, image_path, ImagePath), (std::string, remarks, Remarks),
                      (std::string, description, Description), (std::string, approval_period, ApprovalPeriod),
                      (std::string, from_date, FromDate), (std::string, to_date, ToDate))
};

using SendBannerDetail = Shared::EndpointSender<BannerDetailRequest, BannerDetailResult>;
using BannerDetailMaker = Shared::EndpointMaker<SendBannerDetail>;

}  // namespace Qz::PointSystem::BannerDetail
