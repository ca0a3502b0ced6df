#pragma once
// api/banner/action: records a banner action; answers the address to open.
// Answer: one BannerActionResult.
#include <string>
#include <string_view>

#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/endpoint_maker.h"
#include "pointsystem/client/shared/endpoint_sender.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/record_fields.h"

namespace Qz::PointSystem::BannerAction {

// The body, keys in this order. Built only by SendBannerAction.
struct BannerActionRequest : Shared::IPSRequest {
  QZ_PS_REQUEST_FIELDS(BannerActionRequest, (int, app_id), (std::string, app_token), (std::string, client_token),
                       (int, banner_id))
  std::string Url() const override { return std::string(Shared::ApiUrls::BannerAction); }
};

struct BannerActionResult {
  static constexpr std::string_view kTypeName = "Qz::PointSystem::BannerAction::BannerActionResult";
  QZ_PS_RESULT_FIELDS(BannerActionResult, (int, user_id, UserId), (int, banner_id, BannerId),
                      (std::string, goto_url, GotoUrl))
};

using SendBannerAction = Shared::EndpointSender<BannerActionRequest, BannerActionResult>;
using BannerActionMaker = Shared::EndpointMaker<SendBannerAction>;

}  // namespace Qz::PointSystem::BannerAction
