#include "analytics/remote_config_answer.h"

#include "kit/json/json_record.h"

namespace zorbel {

std::optional<std::map<std::string, std::string>> ParseRemoteConfigAnswer(std::string_view text, std::string* error) {
  auto json = kit::ParseJson(text, error);
  if (!json) return std::nullopt;
  if (!json->is_object()) {
    if (error) *error = "not a JSON object";
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : json->items())
    if (value.is_string()) values[key] = value.get<std::string>();
  return values;
}

}  // namespace zorbel
