#pragma once
// api/site_info/list: partner sites; sent with the app id only. The name travels as "site_neme".
// Answer: a list of SiteInfoListResult.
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

namespace Qz::PointSystem::SiteInfoList {

// The body, keys in this order. Built only by SendSiteInfoList.
struct SiteInfoListRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string Url() const override { return std::string(Shared::ApiUrls::SiteInfoList); }
  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("app_id", &SiteInfoListRequest::app_id));
};

struct SiteInfoListResult {
  int site_info_id = 0;
  std::string site_neme;
  std::string site_url;
  std::string description;
  std::string contact_url;

  int SiteInfoId() const { return site_info_id; }
  const std::string& SiteName() const { return site_neme; }
  const std::string& SiteUrl() const { return site_url; }
  const std::string& Description() const { return description; }
  const std::string& ContactUrl() const { return contact_url; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::SiteInfoList::SiteInfoListResult";
  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("site_info_id", &SiteInfoListResult::site_info_id),
                                                      kit::JsonField("site_neme", &SiteInfoListResult::site_neme),
                                                      kit::JsonField("site_url", &SiteInfoListResult::site_url),
                                                      kit::JsonField("description", &SiteInfoListResult::description),
                                                      kit::JsonField("contact_url", &SiteInfoListResult::contact_url));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("SiteInfoId", &SiteInfoListResult::site_info_id),
                      Shared::TextField("SiteName", &SiteInfoListResult::site_neme),
                      Shared::TextField("SiteUrl", &SiteInfoListResult::site_url),
                      Shared::TextField("Description", &SiteInfoListResult::description),
                      Shared::TextField("ContactUrl", &SiteInfoListResult::contact_url));
};

class SendSiteInfoList {
 public:
  using Result = std::vector<SiteInfoListResult>;
  using Gateway = Shared::IPSGenericGateway<SiteInfoListRequest, Result>;
  explicit SendSiteInfoList(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, Gateway::SuccessCallback successCallback, Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class SiteInfoListMaker {
 public:
  explicit SiteInfoListMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendSiteInfoList> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::SiteInfoList
