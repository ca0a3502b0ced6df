#pragma once
// api/banner/detail: one partner banner.
// Answer: one BannerDetailResult.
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

namespace Qz::PointSystem::BannerDetail {

// The body, keys in this order. Built only by SendBannerDetail.
struct BannerDetailRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  int banner_id = 0;
  std::string Url() const override { return std::string(Shared::ApiUrls::BannerDetail); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &BannerDetailRequest::app_id),
                      kit::JsonField("app_token", &BannerDetailRequest::app_token),
                      kit::JsonField("client_token", &BannerDetailRequest::client_token),
                      kit::JsonField("banner_id", &BannerDetailRequest::banner_id));
};

struct BannerDetailResult {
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

  static constexpr std::string_view kTypeName = "Qz::PointSystem::BannerDetail::BannerDetailResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("banner_id", &BannerDetailResult::banner_id),
      kit::JsonField("site_info_id", &BannerDetailResult::site_info_id),
      kit::JsonField("asp_name", &BannerDetailResult::asp_name),
      kit::JsonField("sequence", &BannerDetailResult::sequence), kit::JsonField("name", &BannerDetailResult::name),
      kit::JsonField("banner_category_id", &BannerDetailResult::banner_category_id),
      kit::JsonField("banner_category_name", &BannerDetailResult::banner_category_name),
      kit::JsonField("point", &BannerDetailResult::point),
      kit::JsonField("commission", &BannerDetailResult::commission),
      kit::JsonField("step_cnt", &BannerDetailResult::step_cnt),
      kit::JsonField("step_info", &BannerDetailResult::step_info),
      kit::JsonField("platform", &BannerDetailResult::platform),
      kit::JsonField("image_path", &BannerDetailResult::image_path),
      kit::JsonField("remarks", &BannerDetailResult::remarks),
      kit::JsonField("description", &BannerDetailResult::description),
      kit::JsonField("approval_period", &BannerDetailResult::approval_period),
      kit::JsonField("from_date", &BannerDetailResult::from_date),
      kit::JsonField("to_date", &BannerDetailResult::to_date));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("BannerId", &BannerDetailResult::banner_id),
                      Shared::TextField("SiteInfoId", &BannerDetailResult::site_info_id),
                      Shared::TextField("AspName", &BannerDetailResult::asp_name),
                      Shared::TextField("Sequence", &BannerDetailResult::sequence),
                      Shared::TextField("Name", &BannerDetailResult::name),
                      Shared::TextField("BannerCategoryId", &BannerDetailResult::banner_category_id),
                      Shared::TextField("BannerCategoryName", &BannerDetailResult::banner_category_name),
                      Shared::TextField("Point", &BannerDetailResult::point),
                      Shared::TextField("Commission", &BannerDetailResult::commission),
                      Shared::TextField("StepCnt", &BannerDetailResult::step_cnt),
                      Shared::TextField("StepInfo", &BannerDetailResult::step_info),
                      Shared::TextField("Platform", &BannerDetailResult::platform),
                      Shared::TextField("ImagePath", &BannerDetailResult::image_path),
                      Shared::TextField("Remarks", &BannerDetailResult::remarks),
                      Shared::TextField("Description", &BannerDetailResult::description),
                      Shared::TextField("ApprovalPeriod", &BannerDetailResult::approval_period),
                      Shared::TextField("FromDate", &BannerDetailResult::from_date),
                      Shared::TextField("ToDate", &BannerDetailResult::to_date));
};

class SendBannerDetail {
 public:
  using Result = BannerDetailResult;
  using Gateway = Shared::IPSGenericGateway<BannerDetailRequest, Result>;
  explicit SendBannerDetail(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, int bannerId,
                     Gateway::SuccessCallback successCallback, Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class BannerDetailMaker {
 public:
  explicit BannerDetailMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendBannerDetail> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::BannerDetail
