/*
 * Decides which cross-origin headers go out with an answer, from a list of origins fixed at
 * construction. Both ForAnswer and AnswerPreflight put the origin through Allows; only the
 * preflight also weighs the method and the requested headers. IsValidOrigin is a static check of
 * one origin's shape, and the constructor does not call it. The queries are const and keep nothing
 * between calls, so their order does not matter.
 */
#include "server/cors_policy.h"

#include <algorithm>
#include <cctype>

namespace zorbel::server {

namespace {

// What the game's HTTP client sets beyond the headers every browser may send
// cross-origin without asking.
constexpr std::string_view kAllowedHeaders[] = {"content-type", "accept"};
constexpr std::string_view kAllowedMethods[] = {"GET", "HEAD", "POST"};
constexpr std::string_view kMaxAgeSeconds = "600";

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for a negative char other than
  // EOF.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool HeaderAllowed(std::string_view name) {
  std::string lower = Lower(name);
  return std::find(std::begin(kAllowedHeaders), std::end(kAllowedHeaders), lower) != std::end(kAllowedHeaders);
}

// Walks a comma-separated list. An empty list passes and so do empty items: "Content-Type, ,
// Accept" is accepted.
bool HeadersAllowed(std::string_view list) {
  while (!list.empty()) {
    size_t comma = list.find(',');
    std::string_view name = Trim(list.substr(0, comma));
    if (!name.empty() && !HeaderAllowed(name)) return false;
    // The last name ends the walk here; npos + 1 wraps to 0, so going on would remove nothing and
    // loop forever.
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return true;
}

}  // namespace

bool CorsPolicy::IsValidOrigin(std::string_view origin, std::string* error) {
  std::string_view rest;
  if (origin.rfind("http://", 0) == 0) {
    rest = origin.substr(7);
  } else if (origin.rfind("https://", 0) == 0) {
    rest = origin.substr(8);
  }
  bool ok = !rest.empty() && std::all_of(rest.begin(), rest.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
  });
  if (!ok && error) {
    *error = "--cors-origin wants SCHEME://HOST[:PORT] with http or https and no path, got \"" + std::string(origin) +
             "\"";
  }
  return ok;
}

bool CorsPolicy::Allows(std::string_view origin) const {
  if (origin.empty()) return false;
  // An exact, case-sensitive match of the whole string, port included.
  return std::find(origins_.begin(), origins_.end(), origin) != origins_.end();
}

CorsPolicy::Headers CorsPolicy::ForAnswer(std::string_view origin) const {
  Headers headers;
  if (origins_.empty()) return headers;
  if (Allows(origin)) headers.emplace_back("Access-Control-Allow-Origin", std::string(origin));
  // Added for unlisted origins too, since their answer differs from a listed one's by the missing
  // header.
  headers.emplace_back("Vary", "Origin");
  return headers;
}

CorsPolicy::Preflight CorsPolicy::AnswerPreflight(std::string_view origin, std::string_view method,
                                                  std::string_view request_headers) const {
  Preflight answer;
  bool method_ok = std::find(std::begin(kAllowedMethods), std::end(kAllowedMethods), method) != std::end(kAllowedMethods);
  if (!origins_.empty()) answer.headers.emplace_back("Vary", "Origin");
  if (!Allows(origin) || !method_ok || !HeadersAllowed(request_headers)) return answer;
  answer.status = 204;
  answer.headers.insert(answer.headers.begin(), {{"Access-Control-Allow-Origin", std::string(origin)},
                                                 {"Access-Control-Allow-Methods", "GET, HEAD, POST"},
                                                 {"Access-Control-Allow-Headers", "Content-Type, Accept"},
                                                 {"Access-Control-Max-Age", std::string(kMaxAgeSeconds)}});
  return answer;
}

}  // namespace zorbel::server
