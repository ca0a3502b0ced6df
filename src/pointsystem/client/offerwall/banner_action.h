#pragma once
// api/banner/action: records a banner action; answers the address to open.
// Answer: one BannerActionResult.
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

namespace Qz::PointSystem::BannerAction {

// The body, keys in this order. Built only by SendBannerAction.
struct BannerActionRequest : Shared::IPSRequest {
  int app_id = 0;
  std::string app_token;
  std::string client_token;
  int banner_id = 0;
  std::string Url() const override { return std::string(Shared::ApiUrls::BannerAction); }
  static constexpr auto kJsonFields =
      std::make_tuple(kit::JsonField("app_id", &BannerActionRequest::app_id),
                      kit::JsonField("app_token", &BannerActionRequest::app_token),
                      kit::JsonField("client_token", &BannerActionRequest::client_token),
                      kit::JsonField("banner_id", &BannerActionRequest::banner_id));
};

struct BannerActionResult {
  int user_id = 0;
  int banner_id = 0;
  std::string goto_url;

  int UserId() const { return user_id; }
  int BannerId() const { return banner_id; }
  const std::string& GotoUrl() const { return goto_url; }
  // The diagnostic text form (type name, then "Property = value" lines).
  std::string ToString() const { return Shared::ResultText(*this); }

  static constexpr std::string_view kTypeName = "Qz::PointSystem::BannerAction::BannerActionResult";
  static constexpr auto kJsonFields = std::make_tuple(kit::JsonField("user_id", &BannerActionResult::user_id),
                                                      kit::JsonField("banner_id", &BannerActionResult::banner_id),
                                                      kit::JsonField("goto_url", &BannerActionResult::goto_url));
  static constexpr auto kTextFields = std::make_tuple(Shared::TextField("UserId", &BannerActionResult::user_id),
                                                      Shared::TextField("BannerId", &BannerActionResult::banner_id),
                                                      Shared::TextField("GotoUrl", &BannerActionResult::goto_url));
};

class SendBannerAction {
 public:
  using Result = BannerActionResult;
  using Gateway = Shared::IPSGenericGateway<BannerActionRequest, Result>;
  explicit SendBannerAction(std::shared_ptr<Gateway> gateway) : _gateway(std::move(gateway)) {}

  // Builds the request from the values and sends it; ends in exactly one of
  // the three handlers. The routine keeps the gateway alive while it runs.
  kit::Routine Drive(int appId, std::string appToken, std::string clientToken, int bannerId,
                     Gateway::SuccessCallback successCallback, Shared::RequestErrorCallback reqErrorCallback,
                     Shared::PointSystemErrorCallback psErrorCallback) const;

 private:
  std::shared_ptr<Gateway> _gateway;
};

class BannerActionMaker {
 public:
  explicit BannerActionMaker(std::shared_ptr<Shared::IServerClient> client) : _client(std::move(client)) {}
  // A sender over a new gateway whose translators have no cipher engine.
  std::shared_ptr<SendBannerAction> Make() const;

 private:
  std::shared_ptr<Shared::IServerClient> _client;
};

}  // namespace Qz::PointSystem::BannerAction
