#pragma once
// The server client on the engine's polled HTTP client. One instance is shared
// by every endpoint and by the re-send path.
#include <string>

#include "kit/net/http_client.h"
#include "pointsystem/client/shared/server_client.h"

namespace Qz::PointSystem::Shared {

class PSServerClient : public IServerClient {
 public:
  // `baseUrl` is joined with each request's path as it is (it should end with
  // "/"). `http` must outlive every routine this client starts.
  explicit PSServerClient(std::string baseUrl, kit::HttpClient& http = kit::HttpClient::Default());

  // Logs "request url= <full URL>" (debug level), sends, and waits for the exchange. Only
  // the request's headers go out, besides Host and Content-Length. A
  // transfer that completed with a status below 400 goes to the success
  // callback with the answer's text; anything else to the error callback, and
  // the body of such an answer is not looked at. Stopping the routine early
  // cancels the transfer: no callback then runs. A request that changes the
  // service's books (every endpoint but the reading ones) leaves once: the
  // HTTP client never sends it again by itself.
  kit::Routine Request(PSServerRequestPtr request) override;

  const std::string& BaseUrl() const { return _baseUrl; }

 private:
  std::string _baseUrl;
  kit::HttpClient* _http;
};

}  // namespace Qz::PointSystem::Shared
