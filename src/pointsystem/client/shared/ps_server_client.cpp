#include "pointsystem/client/shared/ps_server_client.h"
#include "kit/log/log.h"

#include <cstdio>
#include <utility>

#include "kit/routine/awaitables.h"
#include "pointsystem/client/shared/api_urls.h"
#include "pointsystem/client/shared/ps_request_error.h"

namespace Qz::PointSystem::Shared {

namespace {

// Releases the transfer when the routine ends before the answer came, so a
// stopped routine never hears from it.
class TransferGuard {
 public:
  TransferGuard(kit::HttpClient* http, kit::HttpRequestId id, kit::Completion<kit::HttpResponse> done)
      : _http(http), _id(id), _done(std::move(done)) {}
  TransferGuard(const TransferGuard&) = delete;
  TransferGuard& operator=(const TransferGuard&) = delete;
  ~TransferGuard() {
    if (!_done.IsSet()) _http->Cancel(_id);
  }

 private:
  kit::HttpClient* _http;
  kit::HttpRequestId _id;
  kit::Completion<kit::HttpResponse> _done;
};

// The endpoints that only read. Every request is a POST, which the HTTP
// client never lets go out twice by itself; these may (on a reused
// connection that turned out dead), and keep the kept-alive connections.
// Anything not listed here, a new endpoint too, counts as a write.
bool OnlyReads(std::string_view path) {
  constexpr std::string_view kReads[] = {
      ApiUrls::AppInfo,          ApiUrls::UserInfo,           ApiUrls::MissionGet,         ApiUrls::PointHistory,
      ApiUrls::ExchangeHistory,  ApiUrls::ExchangeInfoList,   ApiUrls::ExchangeInfoDetail, ApiUrls::ExchangeCode,
      ApiUrls::ExpiredDueDate,   ApiUrls::MessageList,        ApiUrls::BannerCategoryList, ApiUrls::BannerDetail,
      ApiUrls::BannerList,       ApiUrls::BannerPointHistory, ApiUrls::BannerSearch,       ApiUrls::SiteInfoList,
      ApiUrls::SiteInfoDetail,
  };
  for (std::string_view read : kReads) {
    if (path == read) return true;
  }
  return false;
}

bool Succeeded(const kit::HttpResponse& response) {
  return response.result == kit::HttpResult::Success && response.status < 400;
}

}  // namespace

PSServerClient::PSServerClient(std::string baseUrl, kit::HttpClient& http)
    : _baseUrl(std::move(baseUrl)), _http(&http) {}

kit::Routine PSServerClient::Request(PSServerRequestPtr request) {
  kit::HttpClient* http = _http;
  kit::HttpRequest httpRequest;
  httpRequest.method = request->MethodType();
  httpRequest.url = _baseUrl + request->Url();
  httpRequest.headers = request->GetHeaderInfo();
  httpRequest.body = request->Body();
  // The request's own headers and HTTP framing, nothing the HTTP client would
  // add by default (Accept, compression).
  httpRequest.exact_headers = true;
  httpRequest.repeatable = OnlyReads(request->Url());
  httpRequest.kind = "point_service";
  kit::log::Debug("request url= %s", httpRequest.url.c_str());

  kit::Completion<kit::HttpResponse> done;
  const auto id = http->Send(std::move(httpRequest), [done](const kit::HttpResponse& r) { done.Set(r); });
  TransferGuard guard(http, id, done);
  const kit::HttpResponse response = co_await done;

  request->SetLastStatus(static_cast<int>(response.status));
  if (Succeeded(response)) {
    // Copied first: a handler may replace the request's callbacks.
    auto onSuccess = request->SuccessCallback();
    if (onSuccess) onSuccess(response.body);
    co_return;
  }
  std::string message = response.error;
  if (message.empty()) message = "HTTP status " + std::to_string(response.status);
  kit::log::Error("request.error = %s", kit::log::Excerpt(message).c_str());
  auto onError = request->ErrorCallback();
  if (onError) onError(PSRequestError(request, std::move(message), response.status));
}

}  // namespace Qz::PointSystem::Shared
