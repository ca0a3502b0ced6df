#pragma once
// The point service's 23 endpoints. Answer() takes the path under the base URL
// ("api/user/info") and the body text, checks the credentials, runs the
// endpoint in one transaction (committed only when it succeeds) and returns the
// envelope. Credentials: app/info carries app_key and app_secret; message/list
// and the two site endpoints carry only app_id; every other endpoint carries
// app_id, app_token and the user's client_token.
#include <cstdint>
#include <string>
#include <string_view>

#include "server/api_answer.h"
#include "server/service_clock.h"

namespace zorbel::server {

class Database;

struct ServiceReply {
  ApiAnswer answer;
  bool found = true;   // false for a path that is no endpoint
  std::string caller;  // log tag of the client token, never the token itself
};

class PointService {
 public:
  PointService(Database& db, const ServiceClock& clock) : db_(db), clock_(clock) {}

  bool IsEndpoint(std::string_view path) const;
  ServiceReply Answer(std::string_view path, std::string_view body);
  // The envelope text of a reply: data is [] or {} by the endpoint's shape when
  // the answer carries none.
  std::string Envelope(std::string_view path, const ApiAnswer& answer) const;

  struct Call;

 private:
  ApiAnswer Dispatch(std::string_view path, Call& call);

  Database& db_;
  const ServiceClock& clock_;
};

}  // namespace zorbel::server
