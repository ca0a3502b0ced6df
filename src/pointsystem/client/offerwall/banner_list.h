#pragma once
// api/banner/list: a page of partner banners of a category.
// Answer: a list of BannerListResult.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/json/json_record.h"
#include "kit/routine/task.h"
#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/ps_generic_gateway.h"
#include "pointsystem/client/shared/ps_request.h"
#include "pointsystem/client/shared/result_text.h"
#include "pointsystem/client/shared/server_client.h"

namespace Qz::PointSystem::BannerList {

// The body, keys in this order. Built only by SendBannerList.
struct BannerListRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  int start = 0;
  int limit = 0;
  int category_id = 0;
  int platform = 0;
  std::string Url() const override { return std::string(Shared::ApiUrls::BannerList); }
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("app_id", &BannerListRequest::app_id), kit::JsonField("app_token", &BannerListRequest::app_token),
      kit::JsonField("client_token", &BannerListRequest::client_token),
      kit::JsonField("start", &BannerListRequest::start), kit::JsonField("limit", &BannerListRequest::limit),
      kit::JsonField("category_id", &BannerListRequest::category_id),
      kit::JsonField("platform", &BannerListRequest::platform));
};

struct BannerListResult {
  int banner_id = 0;
  int site_info_id = 0;
  std::string asp_name;
  int sequence = 0;
  std::string name;
  int banner_category_id = 0;
  std::string banner_category_name;
  int point = 0;
  int commission = 0;
  int step_cnt = 0;
  std::string step_info;
  int platform = 0;
  std::string image_path;
  std::string remarks;
  std::string description;
  std::string approval_period;
  std::string from_date;
  std::string to_date;

  int BannerId() const { return banner_id; }
  int SiteInfoId() const { return site_info_id; }
  const std::string& AspName() const { return asp_name; }
  int Sequence() const { return sequence; }
  const std::string& Name() const { return name; }
  int BannerCategoryId() const { return banner_category_id; }
  const std::string& BannerCategoryName() const { return banner_category_name; }
  int Point() const { return point; }
  int Commission() const { return commission; }
  int StepCnt() const { return step_cnt; }
  const std::string& StepInfo() const { return step_info; }
  int Platform() const { return platform; }
  const std::string& ImagePath() const { return image_path; }
  const std::string& Remarks() const { return remarks; }
  const std::string& Description() const { return description; }
  const std::string& ApprovalPeriod() const { return approval_period; }
  const std::string& FromDate() const { return from_date; }
  const std::string& ToDate() const { return to_date; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::BannerList::BannerListResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("banner_id", &BannerListResult::banner_id),
      kit::JsonField("site_info_id", &BannerListResult::site_info_id),
      kit::JsonField("asp_name", &BannerListResult::asp_name), kit::JsonField("sequence", &BannerListResult::sequence),
      kit::JsonField("name", &BannerListResult::name),
      kit::JsonField("banner_category_id", &BannerListResult::banner_category_id),
      kit::JsonField("banner_category_name", &BannerListResult::banner_category_name),
      kit::JsonField("point", &BannerListResult::point), kit::JsonField("commission", &BannerListResult::commission),
      kit::JsonField("step_cnt", &BannerListResult::step_cnt),
      kit::JsonField("step_info", &BannerListResult::step_info),
      kit::JsonField("platform", &BannerListResult::platform),
      kit::JsonField("image_path", &BannerListResult::image_path),
      kit::JsonField("remarks", &BannerListResult::remarks),
      kit::JsonField("description", &BannerListResult::description),
      kit::JsonField("approval_period", &BannerListResult::approval_period),
      kit::JsonField("from_date", &BannerListResult::from_date), kit::JsonField("to_date", &BannerListResult::to_date));
  static constexpr auto kTextFields = std::make_tuple(
      Shared::TextField("BannerId", &BannerListResult::banner_id),
      Shared::TextField("SiteInfoId", &BannerListResult::site_info_id),
      Shared::TextField("AspName", &BannerListResult::asp_name),
      Shared::TextField("Sequence", &BannerListResult::sequence), Shared::TextField("Name", &BannerListResult::name),
      Shared::TextField("BannerCategoryId", &BannerListResult::banner_category_id),
      Shared::TextField("BannerCategoryName", &BannerListResult::banner_category_name),
      Shared::TextField("Point", &BannerListResult::point),
      Shared::TextField("Commission", &BannerListResult::commission),
      Shared::TextField("StepCnt", &BannerListResult::step_cnt),
      Shared::TextField("StepInfo", &BannerListResult::step_info),
      Shared::TextField("Platform", &BannerListResult::platform),
      Shared::TextField("ImagePath", &BannerListResult::image_path),
      Shared::TextField("Remarks", &BannerListResult::remarks),
      Shared::TextField("Description", &BannerListResult::description),
      Shared::TextField("ApprovalPeriod", &BannerListResult::approval_period),
      Shared::TextField("FromDate", &BannerListResult::from_date),
      Shared::TextField("ToDate", &BannerListResult::to_date));
};

class SendBannerList {
 public:
  using Result = std::vector<BannerListResult>;
  using Gateway = Shared::IPSGenericGateway<BannerListRequest, Result>;
  explicit SendBannerList(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, int start, int limit, int categoryId,
                     int platform, Gateway::SuccessCallback successCallback,
                     Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class BannerListMaker {
 public:
  explicit BannerListMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendBannerList> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::BannerList
