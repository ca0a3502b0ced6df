#pragma once
// api/banner_category/list: categories of partner banners.
// Answer: a list of BannerCategoryListResult.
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

namespace Qz::PointSystem::BannerCategoryList {

// The body, keys in this order. Built only by SendBannerCategoryList.
struct BannerCategoryListRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  std::string Url() const override { return std::string(Shared::ApiUrls::BannerCategoryList); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &BannerCategoryListRequest::app_id),
                      kit::JsonField("app_token", &BannerCategoryListRequest::app_token),
                      kit::JsonField("client_token", &BannerCategoryListRequest::client_token));
};

struct BannerCategoryListResult {
  int category_id = 0;
  std::string name;
  int sequence = 0;
  int banner_cnt = 0;
  std::string description;

  int CategoryId() const { return category_id; }
  const std::string& Name() const { return name; }
  int Sequence() const { return sequence; }
  int BannerCnt() const { return banner_cnt; }
  const std::string& Description() const { return description; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::BannerCategoryList::BannerCategoryListResult";
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("category_id", &BannerCategoryListResult::category_id),
                      kit::JsonField("name", &BannerCategoryListResult::name),
                      kit::JsonField("sequence", &BannerCategoryListResult::sequence),
                      kit::JsonField("banner_cnt", &BannerCategoryListResult::banner_cnt),
                      kit::JsonField("description", &BannerCategoryListResult::description));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("Name", &BannerCategoryListResult::name),
                      Shared::TextField("Sequence", &BannerCategoryListResult::sequence),
                      Shared::TextField("BannerCnt", &BannerCategoryListResult::banner_cnt),
                      Shared::TextField("Description", &BannerCategoryListResult::description));
};

class SendBannerCategoryList {
 public:
  using Result = std::vector<BannerCategoryListResult>;
  using Gateway = Shared::IPSGenericGateway<BannerCategoryListRequest, Result>;
  explicit SendBannerCategoryList(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, Gateway::SuccessCallback successCallback,
                     Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class BannerCategoryListMaker {
 public:
  explicit BannerCategoryListMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendBannerCategoryList> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::BannerCategoryList
