/*
 * Parses the answer without throwing and copies its string members into a map.
 */
#include "analytics/remote_config_answer.h"

#include <nlohmann/json.hpp>

#include "kit/log/log.h"

namespace zorbel {

std::optional<std::map<std::string, std::string>> ParseRemoteConfigAnswer(std::string_view text) {
  // The false turns exceptions off: malformed text gives a discarded value, which fails the object
  // test below.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    kit::log::Warning("analytics: the remote configuration is not a JSON object");
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (auto& [key, value] : j.items())
    if (value.is_string()) values[key] = value.get<std::string>();
  return values;
}

}  // namespace zorbel
