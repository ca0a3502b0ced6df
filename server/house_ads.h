#pragma once
// The house-ad server. "/housead/?func_id=1&interstitial_registration_id=ID"
// answers {"app_url": ..., "image_url": ...} for a registration id of
// SEED/housead.json ("default_registration_id" answers ids it does not list);
// the pictures are served from SEED/housead/ at "/housead/images/NAME.png".
#include <map>
#include <string>
#include <string_view>

#include "server/static_reply.h"

namespace zorbel::server {

class HouseAds {
 public:
  // public_url: the server's own base address ending in "/", for image_url.
  bool Load(const std::string& seed_dir, std::string public_url, std::string* error);
  StaticReply Ad(const std::string& func_id, const std::string& registration_id) const;
  StaticReply Image(std::string_view name) const;

 private:
  struct Entry {
    std::string app_url;
    std::string image;
  };
  std::map<std::string, Entry> ads_;
  std::string default_id_;
  std::string image_dir_;
  std::string public_url_;
};

}  // namespace zorbel::server
