#include "consent/tracking_response.h"

#include <nlohmann/json.hpp>

namespace zorbel {

std::optional<TrackingResponse> TrackingResponse::Parse(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  auto read = [&j](const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  return TrackingResponse{read("country_code"), read("state_name"), read("city_name"), read("postal_code"),
                          read("message")};
}

bool TrackingResponse::HasMessage() const { return message.find_first_not_of(" \t\r\n\v\f") != std::string::npos; }

}  // namespace zorbel
