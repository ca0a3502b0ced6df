/*
 * Describes the banner point history call. The request has no filter or paging fields, so a caller
 * who wants part of the history must pick it from the returned list. Each record ties a banner to
 * points, a status and two dates.
 */
#pragma once
// api/banner_point/history: points earned through banners.
// Answer: a list of BannerPointHistoryResult.
#include <string>
#include <string_view>
#include <vector>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::BannerPointHistory {

// The body, keys in this order. Built only by SendBannerPointHistory.
struct BannerPointHistoryRequest : Shared::IPSRequest {
  QZ_PS_REQUEST_FIELDS(BannerPointHistoryRequest, (int, app_id), (std::string, app_token), (std::string, client_token))
  std::string Url() const override { return std::string(Shared::ApiUrls::BannerPointHistory); }
};

struct BannerPointHistoryResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::BannerPointHistory::BannerPointHistoryResult";
  // The key is optional_data here but option_data in PointHistoryResult, and optional_sur has no
  // counterpart there, so code cannot move between the two types unchanged. Status and dates are
  // plain text, with no enum or date type behind them.
  QZ_PS_RESULT_FIELDS(BannerPointHistoryResult, (int, user_id, UserId), (int, banner_id, BannerId),
                      (std::string, banner_name, BannerName), (int, point, Point),
                      (std::string, optional_data, OptionalData), (std::string, optional_sur, OptionalSur),
                      (std::string, status, Status), (std::string, comment, Comment),
                      (std::string, action_date, ActionDate), (std::string, updated_date, UpdatedDate))
};

using SendBannerPointHistory = Shared::EndpointSender<BannerPointHistoryRequest, std::vector<BannerPointHistoryResult>>;
using BannerPointHistoryMaker = Shared::EndpointMaker<SendBannerPointHistory>;

}  // namespace Qz::PointSystem::BannerPointHistory
