#pragma once
// api/site_info/detail: one partner site; sent with the app id only. The name travels as "site_neme".
// Answer: one SiteInfoDetailResult.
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

namespace Qz::PointSystem::SiteInfoDetail {

// The body, keys in this order. Built only by SendSiteInfoDetail.
struct SiteInfoDetailRequest : Shared::IPSRequest {
  int app_id = 0;
  int site_info_id = 0;
  std::string Url() const override { return std::string(Shared::ApiUrls::SiteInfoDetail); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &SiteInfoDetailRequest::app_id),
                      kit::JsonField("site_info_id", &SiteInfoDetailRequest::site_info_id));
};

struct SiteInfoDetailResult {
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

  static constexpr std::string_view kTypeName = "Qz::PointSystem::SiteInfoDetail::SiteInfoDetailResult";
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("site_info_id", &SiteInfoDetailResult::site_info_id),
                      kit::JsonField("site_neme", &SiteInfoDetailResult::site_neme),
                      kit::JsonField("site_url", &SiteInfoDetailResult::site_url),
                      kit::JsonField("description", &SiteInfoDetailResult::description),
                      kit::JsonField("contact_url", &SiteInfoDetailResult::contact_url));
  static constexpr auto kTextFields =
      std::make_tuple(Shared::TextField("SiteInfoId", &SiteInfoDetailResult::site_info_id),
                      Shared::TextField("SiteName", &SiteInfoDetailResult::site_neme),
                      Shared::TextField("SiteUrl", &SiteInfoDetailResult::site_url),
                      Shared::TextField("Description", &SiteInfoDetailResult::description),
                      Shared::TextField("ContactUrl", &SiteInfoDetailResult::contact_url));
};

class SendSiteInfoDetail {
 public:
  using Result = SiteInfoDetailResult;
  using Gateway = Shared::IPSGenericGateway<SiteInfoDetailRequest, Result>;
  explicit SendSiteInfoDetail(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, int siteInfoId, Gateway::SuccessCallback successCallback,
                     Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class SiteInfoDetailMaker {
 public:
  explicit SiteInfoDetailMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendSiteInfoDetail> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::SiteInfoDetail
