#pragma once
// api/banner/search: partner banners matching a keyword.
// Answer: a list of BannerSearchResult.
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

namespace Qz::PointSystem::BannerSearch {

// The body, keys in this order. Built only by SendBannerSearch.
struct BannerSearchRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  std::string keyword;
  int limit = 0;
  std::string Url() const override { return std::string(Shared::ApiUrls::BannerSearch); }
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("app_id", &BannerSearchRequest::app_id),
      kit::JsonField("app_token", &BannerSearchRequest::app_token),
      kit::JsonField("client_token", &BannerSearchRequest::client_token),
      kit::JsonField("keyword", &BannerSearchRequest::keyword), kit::JsonField("limit", &BannerSearchRequest::limit));
};

struct BannerSearchResult {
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

  static constexpr std::string_view kTypeName = "Qz::PointSystem::BannerSearch::BannerSearchResult";
  static constexpr auto kJsonFields = std::make_tuple(
      kit::JsonField("asp_name", &BannerSearchResult::asp_name),
      kit::JsonField("sequence", &BannerSearchResult::sequence), kit::JsonField("name", &BannerSearchResult::name),
      kit::JsonField("banner_category_id", &BannerSearchResult::banner_category_id),
      kit::JsonField("banner_category_name", &BannerSearchResult::banner_category_name),
      kit::JsonField("point", &BannerSearchResult::point),
      kit::JsonField("commission", &BannerSearchResult::commission),
      kit::JsonField("step_cnt", &BannerSearchResult::step_cnt),
      kit::JsonField("step_info", &BannerSearchResult::step_info),
      kit::JsonField("platform", &BannerSearchResult::platform),
      kit::JsonField("image_path", &BannerSearchResult::image_path),
      kit::JsonField("remarks", &BannerSearchResult::remarks),
      kit::JsonField("description", &BannerSearchResult::description),
      kit::JsonField("approval_period", &BannerSearchResult::approval_period),
      kit::JsonField("from_date", &BannerSearchResult::from_date),
      kit::JsonField("to_date", &BannerSearchResult::to_date));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("AspName", &BannerSearchResult::asp_name),
                      Shared::TextField("Sequence", &BannerSearchResult::sequence),
                      Shared::TextField("Name", &BannerSearchResult::name),
                      Shared::TextField("BannerCategoryId", &BannerSearchResult::banner_category_id),
                      Shared::TextField("BannerCategoryName", &BannerSearchResult::banner_category_name),
                      Shared::TextField("Point", &BannerSearchResult::point),
                      Shared::TextField("Commission", &BannerSearchResult::commission),
                      Shared::TextField("StepCnt", &BannerSearchResult::step_cnt),
                      Shared::TextField("StepInfo", &BannerSearchResult::step_info),
                      Shared::TextField("Platform", &BannerSearchResult::platform),
                      Shared::TextField("ImagePath", &BannerSearchResult::image_path),
                      Shared::TextField("Remarks", &BannerSearchResult::remarks),
                      Shared::TextField("Description", &BannerSearchResult::description),
                      Shared::TextField("ApprovalPeriod", &BannerSearchResult::approval_period),
                      Shared::TextField("FromDate", &BannerSearchResult::from_date),
                      Shared::TextField("ToDate", &BannerSearchResult::to_date));
};

class SendBannerSearch {
 public:
  using Result = std::vector<BannerSearchResult>;
  using Gateway = Shared::IPSGenericGateway<BannerSearchRequest, Result>;
  explicit SendBannerSearch(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, std::string keyword, int limit,
                     Gateway::SuccessCallback successCallback, Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class BannerSearchMaker {
 public:
  explicit BannerSearchMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendBannerSearch> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::BannerSearch
