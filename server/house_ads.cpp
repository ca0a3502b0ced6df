/*
 * Reads a JSON table of ads into memory, then answers which ad to show and serves the picture that
 * ad names. Load has to succeed before Ad or Image can answer from the seed, because it fills the
 * table and paths that both read and neither changes.
 */
#include "server/house_ads.h"

#include <nlohmann/json.hpp>

namespace zorbel::server {

namespace {

// The allowed characters include no path separator, so a name cannot leave the picture folder.
// "a.png" passes, while ".png" alone is too short.
bool IsImageName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return name.size() > 4 && name.substr(name.size() - 4) == ".png";
}

}  // namespace

bool HouseAds::Load(const std::string& seed_dir, std::string public_url, std::string* error) {
  std::string path = seed_dir + "/housead.json";
  nlohmann::json settings;
  if (!ReadJsonObjectFile(path, settings, error)) return false;
  // items() refers to the object it is called on, so the copy needs a name that lasts through the
  // loop.
  auto listed = settings.value("ads", nlohmann::json::object());
  for (auto& [id, value] : listed.items()) {
    if (!value.is_object()) continue;
    ads_[id] = {value.value("app_url", std::string()), value.value("image", std::string())};
  }
  default_id_ = settings.value("default_registration_id", std::string());
  image_dir_ = seed_dir + "/housead";
  public_url_ = std::move(public_url);
  return true;
}

StaticReply HouseAds::Ad(const std::string& func_id, const std::string& registration_id) const {
  if (func_id != "1") return StaticReply::BadRequest("unknown func_id");
  if (registration_id.empty()) return StaticReply::BadRequest("missing interstitial_registration_id");
  auto it = ads_.find(registration_id);
  if (it == ads_.end()) it = ads_.find(default_id_);
  if (it == ads_.end()) return StaticReply::NotFound("unknown registration id");
  // No slash is added at the join, so public_url_ must already end in one.
  nlohmann::ordered_json answer = {{"app_url", it->second.app_url},
                                   {"image_url", public_url_ + "housead/images/" + it->second.image}};
  return {200, "application/json", answer.dump()};
}

StaticReply HouseAds::Image(std::string_view name) const {
  if (!IsImageName(name)) return StaticReply::NotFound("no such image");
  StaticReply reply{200, "image/png", {}};
  if (!ReadWholeFile(image_dir_ + "/" + std::string(name), reply.body)) {
    return StaticReply::NotFound("no such image");
  }
  return reply;
}

}  // namespace zorbel::server
