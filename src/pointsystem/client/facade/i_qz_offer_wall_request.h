/*
 * Declares the asynchronous calls for banners and partner sites that the facade offers its users.
 * The callback aliases come from the senders' gateways, so a changed result type in an endpoint
 * header carries through to this interface and its callers.
 */
#pragma once
// Offer-wall banners and partner sites. Same rules as IQzPointSystemRequest.
#include <functional>
#include <string>
#include <vector>

#include "pointsystem/client/offerwall/banner_action.h"
#include "pointsystem/client/offerwall/banner_category_list.h"
#include "pointsystem/client/offerwall/banner_detail.h"
#include "pointsystem/client/offerwall/banner_list.h"
#include "pointsystem/client/offerwall/banner_point_history.h"
#include "pointsystem/client/offerwall/banner_search.h"
#include "pointsystem/client/siteinfo/site_info_detail.h"
#include "pointsystem/client/siteinfo/site_info_list.h"

namespace Qz::PointSystem {

using BannerCategoryListCallback = BannerCategoryList::SendBannerCategoryList::Gateway::SuccessCallback;
using BannerListCallback = BannerList::SendBannerList::Gateway::SuccessCallback;
using BannerSearchCallback = BannerSearch::SendBannerSearch::Gateway::SuccessCallback;
using BannerDetailCallback = BannerDetail::SendBannerDetail::Gateway::SuccessCallback;
using BannerActionCallback = BannerAction::SendBannerAction::Gateway::SuccessCallback;
using BannerPointHistoryCallback = BannerPointHistory::SendBannerPointHistory::Gateway::SuccessCallback;
using SiteInfoListCallback = SiteInfoList::SendSiteInfoList::Gateway::SuccessCallback;
using SiteInfoDetailCallback = SiteInfoDetail::SendSiteInfoDetail::Gateway::SuccessCallback;

// Implementations supply the app id and tokens themselves; callers pass just what differs between
// calls, and the callback comes last.
class IQzOfferWallRequest {
 public:
  virtual ~IQzOfferWallRequest() = default;
  virtual void SendBannerCategoryList(BannerCategoryListCallback callback) = 0;
  // The four int values are easy to swap without a compile error; the facade hands them on in this
  // same order.
  virtual void SendBannerList(int start, int limit, int categoryId, int platform, BannerListCallback callback) = 0;
  virtual void SendBannerSearch(std::string keyword, int limit, BannerSearchCallback callback) = 0;
  virtual void SendBannerDetail(int bannerId, BannerDetailCallback callback) = 0;
  virtual void SendBannerAction(int bannerId, BannerActionCallback callback) = 0;
  // Takes no banner id, so the request carries nothing beyond the common values.
  virtual void SendBannerPointHistory(BannerPointHistoryCallback callback) = 0;
  // Both send the app id only (no tokens).
  virtual void SendSiteInfoList(SiteInfoListCallback callback) = 0;
  // The id should come from the site list's answer or another known source; it is not checked
  // before sending.
  virtual void SendSiteInfoDetail(int siteInfoId, SiteInfoDetailCallback callback) = 0;
};

}  // namespace Qz::PointSystem
