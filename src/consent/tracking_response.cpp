#include "consent/tracking_response.h"

#include "kit/json/json_record.h"

namespace zorbel {

std::optional<TrackingResponse> TrackingResponse::Parse(const std::string& text) {
  std::optional<nlohmann::json> parsed = kit::ParseJson(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const nlohmann::json& j = *parsed;
  auto read = [&j](const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  return TrackingResponse{read("country_code"), read("state_name"), read("city_name"), read("postal_code"),
                          read("message")};
}

// White space as a phone's string trimming sees it: ASCII white space, the
// no-break space and the ideographic space of Japanese texts.
bool TrackingResponse::HasMessage() const {
  static const std::string kWide[] = {"\u00A0", "\u3000"};
  for (std::size_t i = 0; i < message.size();) {
    if (std::string(" \t\r\n\v\f").find(message[i]) != std::string::npos) {
      ++i;
      continue;
    }
    bool skipped = false;
    for (const std::string& wide : kWide) {
      if (message.compare(i, wide.size(), wide) == 0) {
        i += wide.size();
        skipped = true;
        break;
      }
    }
    if (!skipped) return true;
  }
  return false;
}

}  // namespace zorbel
