/*
 * Compile-time paths for request records to return from Url(). The server client appends the path
 * to its base URL with nothing in between, so no entry starts with a slash and the base has to end
 * with one. Url() returns std::string, so a record must convert the view explicitly.
 */
#pragma once
// The service's route table: one path per endpoint, relative to the base URL.
#include <string_view>

namespace Qz::PointSystem::Shared {

struct ApiUrls {
  static constexpr std::string_view AppInfo = "api/app/info";
  static constexpr std::string_view UserInfo = "api/user/info";
  static constexpr std::string_view UserRegister = "api/user/register";
  static constexpr std::string_view MissionGet = "api/mission/get";
  static constexpr std::string_view MissionAction = "api/mission/action";
  static constexpr std::string_view MissionComplete = "api/mission/complete";
  static constexpr std::string_view MissionFailed = "api/mission/failed";
  static constexpr std::string_view PointHistory = "api/point/history";
  static constexpr std::string_view ExchangeHistory = "api/exchange/history";
  // The group is exchange_info here but plain exchange for ExchangeHistory, ExchangePoint and
  // ExchangeCode, so a path cannot be derived from its constant's name.
  static constexpr std::string_view ExchangeInfoList = "api/exchange_info/list";
  static constexpr std::string_view ExchangeInfoDetail = "api/exchange_info/detail";
  static constexpr std::string_view ExchangePoint = "api/exchange/point";
  static constexpr std::string_view ExchangeCode = "api/exchange/code";
  // The last segment is one word, without the underscore that exchange_info and site_info have.
  static constexpr std::string_view ExpiredDueDate = "api/expired/duedate";
  static constexpr std::string_view MessageList = "api/message/list";
  // From here on the entries have no counterpart among the sample driver's request types.
  static constexpr std::string_view BannerAction = "api/banner/action";
  static constexpr std::string_view BannerCategoryList = "api/banner_category/list";
  static constexpr std::string_view BannerDetail = "api/banner/detail";
  static constexpr std::string_view BannerList = "api/banner/list";
  static constexpr std::string_view BannerPointHistory = "api/banner_point/history";
  static constexpr std::string_view BannerSearch = "api/banner/search";
  static constexpr std::string_view SiteInfoList = "api/site_info/list";
  static constexpr std::string_view SiteInfoDetail = "api/site_info/detail";
};

}  // namespace Qz::PointSystem::Shared
