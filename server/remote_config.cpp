/*
 * Builds the configuration answer in layers: Load reduces the seed file to string values and
 * stores it as text, and Get parses that text and lays device and query values over the default.
 */
#include "server/remote_config.h"

#include <filesystem>

#include <nlohmann/json.hpp>

namespace zorbel::server {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kKeys[] = {"config_name", "dev_config_name"};

// Only string values are served.
Json Strings(const Json& source) {
  Json out = Json::object();
  if (!source.is_object()) return out;
  for (auto& [key, value] : source.items())
    if (value.is_string()) out[key] = value;
  return out;
}

}  // namespace

bool RemoteConfig::Load(const std::string& seed_dir, std::string* error) {
  // Set first, so a missing or unreadable file still leaves text that Get can parse.
  default_ = "{}";
  devices_ = "{}";
  const std::string path = seed_dir + "/remoteconfig.json";
  if (!std::filesystem::exists(path)) return true;
  Json settings;
  if (!ReadJsonObjectFile(path, settings, error)) return false;
  default_ = Strings(settings.value("default", Json::object())).dump();
  Json devices = Json::object();
  const Json listed = settings.value("devices", Json::object());
  if (listed.is_object())
    for (auto& [id, value] : listed.items()) devices[id] = Strings(value);
  devices_ = devices.dump();
  return true;
}

StaticReply RemoteConfig::Get(const std::map<std::string, std::string>& query) const {
  Json answer = Json::parse(default_);
  if (auto device = query.find("device"); device != query.end()) {
    Json devices = Json::parse(devices_);
    // Replaces only the keys the device lists; an unknown device keeps the default.
    if (auto it = devices.find(device->second); it != devices.end())
      for (auto& [key, value] : it->items()) answer[key] = value;
  }
  // Applied last, so the query wins: with "a" as default, "b" for the device and "c" in the query,
  // the answer is "c". Other query names are not copied.
  for (const char* key : kKeys)
    if (auto it = query.find(key); it != query.end()) answer[key] = it->second;
  StaticReply reply;
  reply.body = answer.dump();
  return reply;
}

}  // namespace zorbel::server
