/*
 * Prepares the region answers once in Load and keeps them as JSON text. Get then returns the
 * default text, or parses the areas to pick the one asked for.
 */
#include "server/region_check.h"

#include <nlohmann/json.hpp>

namespace zorbel::server {

namespace {

using Json = nlohmann::ordered_json;

// Gives every answer the same five keys; a missing or non-string value becomes an empty string.
Json Answer(const Json& source) {
  Json answer = Json::object();
  for (const char* key : {"country_code", "state_name", "city_name", "postal_code", "message"}) {
    auto it = source.find(key);
    answer[key] = (it != source.end() && it->is_string()) ? it->get<std::string>() : std::string();
  }
  return answer;
}

}  // namespace

bool RegionCheck::Load(const std::string& seed_dir, const std::string& country_override, std::string* error) {
  std::string path = seed_dir + "/region.json";
  Json settings;
  if (!ReadJsonObjectFile(path, settings, error)) return false;
  Json answer = Answer(settings.value("default", Json::object()));
  Json areas = Json::object();
  Json listed = settings.value("areas", Json::object());
  for (auto& [area, value] : listed.items()) {
    if (value.is_object()) areas[area] = Answer(value);
  }
  // Stored before the override is applied, so an area asked for by debug_area is unaffected by it.
  areas_ = areas.dump();
  // A country that is one of the areas answers as that area (its consent
  // message included); any other only changes the country code.
  if (!country_override.empty()) {
    if (areas.contains(country_override)) answer = areas[country_override];
    // Set in both cases, so the code is the override even if the area's own entry names another.
    answer["country_code"] = country_override;
  }
  default_answer_ = answer.dump();
  return true;
}

StaticReply RegionCheck::Get(const std::string& debug_area) const {
  StaticReply reply;
  reply.body = default_answer_;
  if (debug_area.empty()) return reply;
  Json areas = Json::parse(areas_, nullptr, false);
  auto it = areas.find(debug_area);
  // An unknown area keeps the default body.
  if (it != areas.end()) reply.body = it->dump();
  return reply;
}

}  // namespace zorbel::server
