#pragma once
// Cross-origin access for pages served from elsewhere (a web build on
// another host or port calling this server's services): allowed only for the
// origins listed with --cors-origin, none by default. A listed origin is
// echoed in Access-Control-Allow-Origin (with "Vary: Origin", so that a cache
// never hands one origin's answer to another); any other origin gets no
// cross-origin header and its browser keeps the answer from the page.
//
// A preflight (OPTIONS with Access-Control-Request-Method) is answered 204
// for a listed origin asking for GET, HEAD or POST with no headers beyond
// the ones the game's client sends, and 403 otherwise.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorbel::server {

class CorsPolicy {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // Origins as browsers send them: "https://play.example.com",
  // "http://127.0.0.1:8080" (scheme, host, port; no path or trailing slash).
  // False with the reason for one that is not of that shape.
  static bool IsValidOrigin(std::string_view origin, std::string* error);

  CorsPolicy() = default;
  explicit CorsPolicy(std::vector<std::string> origins) : origins_(std::move(origins)) {}

  bool Allows(std::string_view origin) const;

  // Headers to add to an answer for a request carrying this Origin (empty
  // for no Origin or one not listed; "Vary: Origin" whenever the answer
  // depends on it).
  Headers ForAnswer(std::string_view origin) const;

  struct Preflight {
    int status = 403;
    Headers headers;
  };
  // The answer to OPTIONS with these Origin, Access-Control-Request-Method
  // and Access-Control-Request-Headers values.
  Preflight AnswerPreflight(std::string_view origin, std::string_view method, std::string_view request_headers) const;

 private:
  std::vector<std::string> origins_;
};

}  // namespace zorbel::server
