/*
 * Platform-neutral helpers for HTTP clients: header lookup, the repeat rule, the size limit by
 * request kind, and the shared client.
 */
#include "kit/net/http_request.h"

#include <algorithm>
#include <cctype>

#include "kit/net/http_client.h"

namespace kit {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The size test must come first: std::equal reads as much of b as a holds. Unsigned char keeps
  // tolower defined for bytes above 127.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

bool HttpRequest::Repeatable() const {
  if (repeatable) return *repeatable;
  for (std::string_view safe : {"GET", "HEAD", "PUT", "DELETE", "OPTIONS"}) {
    // Case matters here: "get" matches nothing and counts as not repeatable.
    if (method == safe) return true;
  }
  return false;
}

// The reference points into these settings; copy the limit if it must outlast a SetSettings call.
const HttpAnswerLimit& HttpSettings::LimitFor(std::string_view kind) const {
  auto it = answer_limits.find(kind);
  return it == answer_limits.end() ? answer_limit : it->second;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return std::nullopt;
}

void HttpClient::SetSettings(HttpSettings settings) { settings_ = settings; }

HttpClient& HttpClient::Default() {
  static HttpClient client;
  return client;
}

}  // namespace kit
